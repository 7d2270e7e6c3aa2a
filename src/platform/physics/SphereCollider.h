#pragma once
#include "platform/physics/Collider.h"

namespace whittle {

// The sphere stays round under any scale: its radius grows with the largest scale axis.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // local units, scaled by the largest axis of the object's scale

    // The sphere round the mesh's bounds.
    void FitToMesh(const std::shared_ptr<Mesh>& mesh) override;

protected:
    Bounds WorldBounds() const override;

private:
    ColliderShape Shape(const vec3& absScale, bool needsConvex) override;
};

}  // namespace whittle
