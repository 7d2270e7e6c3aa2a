#pragma once
#include "platform/physics/Collider.h"

namespace whittle {

// `height` includes both caps; it never gets shorter than the sphere of `radius`.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;  // local units
    float height = 2;     // local units, caps included
    int direction = 1;    // 0 x, 1 y, 2 z; any other value counts as y

    // Along the longest axis of the mesh's bounds.
    void FitToMesh(const std::shared_ptr<Mesh>& mesh) override;

protected:
    Bounds WorldBounds() const override;

private:
    ColliderShape Shape(const vec3& absScale, bool needsConvex) override;
    int axis() const { return direction < 0 || direction > 2 ? 1 : direction; }
};

}  // namespace whittle
