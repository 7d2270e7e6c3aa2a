/*
 * Keeps a box as a local centre and full edge lengths, and derives both the physics shape and the
 * world bounds from them.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/internal/ColliderShape.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Registry.h"

namespace whittle {

void BoxCollider::FitToMesh(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return;
    const Bounds b = MeshGeometry::BoundsOf(*mesh);
    center = b.center;
    size = b.size();
    Reshaped();
}

ColliderShape BoxCollider::Shape(const vec3& absScale, bool) {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // Half extents run from the centre, hence the halving; abs lets a negative size stand for the
    // same box.
    shape.halfExtents = glm::abs(size) * 0.5f * absScale;
    return shape;
}

Bounds BoxCollider::WorldBounds() const { return TransformedBounds(Bounds{center, glm::abs(size) * 0.5f}); }

WHITTLE_COMPONENT(BoxCollider) { type.Base<Collider>().Field("size", &BoxCollider::size); }

}  // namespace whittle
