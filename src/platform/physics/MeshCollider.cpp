#include "platform/physics/MeshCollider.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderCodecs.h"
#include "platform/scene/Registry.h"

namespace whittle {

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    assigned_ = true;
    CopyGeometry();
    Reshaped();
}

std::shared_ptr<Mesh> MeshCollider::Source() const {
    if (sharedMesh || assigned_) return sharedMesh;
    const MeshFilter* filter = object().Get<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

void MeshCollider::CopyGeometry() {
    std::shared_ptr<Mesh> source = Source();
    // Taken over as its own, so the filter's later own copy does not carry the shape along.
    if (!sharedMesh) sharedMesh = source;
    geometry_ = source ? MeshGeometry::From(*source) : nullptr;
    copiedFrom_ = source;
    copied_ = true;
}

ColliderShape MeshCollider::Shape(const vec3& absScale, bool needsConvex) {
    // A mesh handed over in another way than SetMesh (a scene field, a new MeshFilter mesh).
    if (!copied_ || copiedFrom_.lock() != Source()) CopyGeometry();
    ColliderShape shape;
    if (!geometry_) return shape;
    shape.kind = convex || needsConvex ? ColliderShape::Kind::ConvexHull : ColliderShape::Kind::TriangleMesh;
    shape.geometry = geometry_;
    shape.scale = absScale;
    return shape;
}

Bounds MeshCollider::WorldBounds() const {
    Bounds local;
    if (copied_) {
        if (!geometry_) return Bounds{WorldCenter(), vec3(0)};
        local = geometry_->bounds;
    } else if (std::shared_ptr<Mesh> source = Source()) {
        local = MeshGeometry::BoundsOf(*source);
    } else {
        return Bounds{WorldCenter(), vec3(0)};
    }
    local.center += center;
    return TransformedBounds(local);
}

WHITTLE_COMPONENT(MeshCollider) {
    type.Base<Collider>().Field("sharedMesh", &MeshCollider::sharedMesh).Field("convex", &MeshCollider::convex);
}

}  // namespace whittle
