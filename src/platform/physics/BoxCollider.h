#pragma once
#include "platform/physics/Collider.h"

namespace whittle {

class BoxCollider : public Collider {
public:
    vec3 size{1, 1, 1};  // full edge lengths, local units

    // The mesh's bounds.
    void FitToMesh(const std::shared_ptr<Mesh>& mesh) override;

protected:
    Bounds WorldBounds() const override;

private:
    ColliderShape Shape(const vec3& absScale, bool needsConvex) override;
};

}  // namespace whittle
