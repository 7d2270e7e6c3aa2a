#pragma once
#include <optional>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/physics/MeshGeometry.h"

namespace whittle {

// A triangle mesh while the object has no Rigidbody (static, ray targets), a convex hull once it
// has one, or when `convex` or a trigger. The shape is a copy taken when the mesh is set: edits of
// the mesh reach it only through SetMesh.
//
// Bullet's quantized tree keeps a triangle's index in 21 bits; a triangle mesh with more triangles
// than that is refused (no shape, one logged line; a scene that starts with one is refused at load).
class MeshCollider : public Collider {
public:
    static constexpr size_t kMaxTriangles = (size_t(1) << 21) - 1;

    std::shared_ptr<Mesh> sharedMesh;  // when never set, takes the object's MeshFilter mesh
    bool convex = false;

    // Whether this mesh is too large for a triangle-mesh shape, with the line that says so.
    static std::optional<std::string> TooLarge(const Mesh& mesh);

    // Rebuilds the shape (also nullptr then the same mesh again).
    void SetMesh(std::shared_ptr<Mesh> mesh);
    void FitToMesh(const std::shared_ptr<Mesh>& mesh) override { SetMesh(mesh); }

protected:
    Bounds WorldBounds() const override;

private:
    ColliderShape Shape(const vec3& absScale, bool needsConvex) override;
    std::shared_ptr<Mesh> Source() const;
    void CopyGeometry();

    std::shared_ptr<const MeshGeometry> geometry_;
    std::weak_ptr<Mesh> copiedFrom_;
    bool assigned_ = false;  // SetMesh was called: from then on an empty mesh means no shape
    bool copied_ = false;
    bool refusedLogged_ = false;
};

}  // namespace whittle
