/*
 * Turns a capsule's local radius, height and axis into scaled sizes, for the physics shape and the
 * world bounds alike. Both go through Scaled, so they agree on what an uneven scale does to the
 * capsule.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/physics/internal/ColliderShape.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
struct WorldCapsule {
    float radius;
    float halfSegment;  // from the centre to each cap's centre
};

// The larger cross scale sets the radius, which keeps the caps round. Radius 0.5 and height 2
// along y at scale (2, 1, 1) give r = 1 and h = max(2, 2) = 2, so halfSegment is 0 and a sphere
// remains.
WorldCapsule Scaled(float radius, float height, int axis, const vec3& absScale) {
    const float along = absScale[axis];
    const float across = std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
    const float r = std::abs(radius) * across;
    const float h = std::max(std::abs(height) * along, 2 * r);
    return {r, h * 0.5f - r};
}
}  // namespace

void CapsuleCollider::FitToMesh(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return;
    const Bounds b = MeshGeometry::BoundsOf(*mesh);
    const vec3 e = b.extents;
    // Ties go to the earlier axis, so a cube's capsule lies along x.
    direction = (e.x >= e.y && e.x >= e.z) ? 0 : (e.y >= e.z ? 1 : 2);
    center = b.center;
    radius = std::max(e[(direction + 1) % 3], e[(direction + 2) % 3]);
    height = 2 * e[direction];
    Reshaped();
}

ColliderShape CapsuleCollider::Shape(const vec3& absScale, bool) {
    const WorldCapsule c = Scaled(radius, height, axis(), absScale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = c.radius;
    shape.height = 2 * (c.halfSegment + c.radius);
    shape.direction = axis();
    return shape;
}

Bounds CapsuleCollider::WorldBounds() const {
    const WorldCapsule c = Scaled(radius, height, axis(), glm::abs(transform().lossyScale()));
    vec3 localAxis(0);
    localAxis[axis()] = 1;
    // Only the rotation is applied, as halfSegment already carries the scale.
    const vec3 half = transform().rotation() * localAxis * c.halfSegment;
    const vec3 mid = WorldCenter();
    Bounds b = Bounds::FromMinMax(glm::min(mid - half, mid + half), glm::max(mid - half, mid + half));
    // The box so far holds just the segment between the cap centres; extents are half sizes, so
    // one radius widens it on both sides.
    b.extents += vec3(c.radius);
    return b;
}

WHITTLE_COMPONENT(CapsuleCollider) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace whittle
