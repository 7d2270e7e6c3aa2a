#pragma once
#include "platform/physics/Collider.h"

namespace whittle {

// A triangle mesh while the object has no Rigidbody (static, ray targets), a convex hull once it
// has one, or when `convex` or a trigger. The shape is a copy taken when the mesh is set: edits of
// the mesh reach it only through SetMesh.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;  // when never set, takes the object's MeshFilter mesh
    bool convex = false;

    // Rebuilds the shape (also nullptr then the same mesh again).
    void SetMesh(std::shared_ptr<Mesh> mesh);
    void FitToMesh(const std::shared_ptr<Mesh>& mesh) override { SetMesh(mesh); }
    ColliderShape Shape(const vec3& absScale, bool needsConvex) override;

protected:
    Bounds WorldBounds() const override;

private:
    std::shared_ptr<Mesh> Source() const;
    void CopyGeometry();

    std::shared_ptr<const MeshGeometry> geometry_;
    std::weak_ptr<Mesh> copiedFrom_;
    bool assigned_ = false;  // SetMesh was called: from then on an empty mesh means no shape
    bool copied_ = false;
};

}  // namespace whittle
