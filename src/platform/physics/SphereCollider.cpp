/*
 * Sizes a sphere from its radius and the largest scale axis. Shape and WorldBounds use the same
 * formula, and must keep doing so for the bounds to enclose the simulated sphere.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/physics/internal/ColliderShape.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
float Largest(const vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }
}  // namespace

void SphereCollider::FitToMesh(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return;
    const Bounds b = MeshGeometry::BoundsOf(*mesh);
    center = b.center;
    // The distance from the centre to a corner of the box: extents of (3, 4, 12) give 13.
    radius = glm::length(b.extents);
    Reshaped();
}

ColliderShape SphereCollider::Shape(const vec3& absScale, bool) {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // A negative radius counts as positive: -0.5 under a scale of (1, 2, 3) gives 1.5.
    shape.radius = std::abs(radius) * Largest(absScale);
    return shape;
}

Bounds SphereCollider::WorldBounds() const {
    const float r = std::abs(radius) * Largest(glm::abs(transform().lossyScale()));
    return Bounds{WorldCenter(), vec3(r)};
}

WHITTLE_COMPONENT(SphereCollider) { type.Base<Collider>().Field("radius", &SphereCollider::radius); }

}  // namespace whittle
