/*
 * Gives the physics a copy of a mesh, as a triangle mesh or a convex hull. Source picks the mesh,
 * CopyGeometry copies it and remembers its origin in copiedFrom_, and Shape hands the copy out
 * with the object's scale. SetMesh copies at once; otherwise the first call of Shape does, and
 * until then WorldBounds measures the source itself.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/ColliderShape.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderCodecs.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"

namespace whittle {

namespace {
std::string Limit(size_t triangles) {
    return std::to_string(triangles) + " triangles, more than the " + std::to_string(MeshCollider::kMaxTriangles) +
           " a mesh collider can hold";
}
}  // namespace

std::optional<std::string> MeshCollider::TooLarge(const Mesh& mesh) {
    size_t triangles = 0;
    for (const auto& sub : mesh.subMeshes) triangles += sub.size() / 3;
    if (triangles <= kMaxTriangles) return std::nullopt;
    return Limit(triangles);
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    assigned_ = true;
    CopyGeometry();
    Reshaped();
}

std::shared_ptr<Mesh> MeshCollider::Source() const {
    // After SetMesh(nullptr), assigned_ keeps the MeshFilter's mesh from standing in again.
    if (sharedMesh || assigned_) return sharedMesh;
    const MeshFilter* filter = object().Get<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

void MeshCollider::CopyGeometry() {
    std::shared_ptr<Mesh> source = Source();
    // Taken over as its own, so the filter's later own copy does not carry the shape along.
    if (!sharedMesh) sharedMesh = source;
    // geometry_ can end up null while copied_ is set: the copy is done and there is nothing to
    // collide with, which WorldBounds answers with a box of no size.
    geometry_ = source ? MeshGeometry::From(*source) : nullptr;
    copiedFrom_ = source;
    copied_ = true;
}

// The test is for which mesh it is, not for its contents, so an edit in place keeps the old copy.
// If the last copy found no mesh, a MeshFilter mesh given since differs from the null copiedFrom_
// and is taken here.
ColliderShape MeshCollider::Shape(const vec3& absScale, bool needsConvex) {
    // A mesh handed over in another way than SetMesh (a scene field, a new MeshFilter mesh).
    if (!copied_ || copiedFrom_.lock() != Source()) CopyGeometry();
    ColliderShape shape;
    if (!geometry_) return shape;
    shape.kind = convex || needsConvex ? ColliderShape::Kind::ConvexHull : ColliderShape::Kind::TriangleMesh;
    // The limit binds triangle meshes alone; a convex hull of the same geometry passes.
    if (shape.kind == ColliderShape::Kind::TriangleMesh && size_t(geometry_->triangleCount()) > kMaxTriangles) {
        // The flag is not cleared again, so a collider logs this once however often its shape is
        // asked for.
        if (!refusedLogged_)
            Log::Error("the MeshCollider of '" + object().name +
                       "' has no shape: " + Limit(geometry_->triangleCount()));
        refusedLogged_ = true;
        return ColliderShape{};
    }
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
    // Added before the transform, so the offset turns and scales with the object.
    local.center += center;
    return TransformedBounds(local);
}

WHITTLE_COMPONENT(MeshCollider) {
    type.Base<Collider>()
        .Field("sharedMesh", &MeshCollider::sharedMesh)
        .Field("convex", &MeshCollider::convex)
        .Check([](const MeshCollider& c, const SceneCheck& s) {
            if (c.convex || c.object().Get<Rigidbody>()) return;  // a convex hull then
            const MeshFilter* filter = c.object().Get<MeshFilter>();
            const Mesh* mesh = c.sharedMesh ? c.sharedMesh.get() : filter ? filter->sharedMesh.get() : nullptr;
            if (auto problem = mesh ? MeshCollider::TooLarge(*mesh) : std::nullopt)
                s.Fail(c.sharedMesh ? "sharedMesh" : "", "the mesh has " + *problem + " (make it convex or smaller)");
        });
}

}  // namespace whittle
