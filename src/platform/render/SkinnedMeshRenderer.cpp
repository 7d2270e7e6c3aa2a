/*
 * Blends a mesh's shapes on the CPU and shows the result through the object's MeshFilter and
 * MeshRenderer. Awake adds whichever of the two is missing; Start and Update call ApplyIfChanged,
 * which returns early when the mesh, its version and the weights are as they were at the last
 * bake. Otherwise BakeMesh starts again from the base arrays, so offsets do not pile up from bake
 * to bake. Setting a weight only records it and raises the flag for the next check.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderCodecs.h"
#include "platform/render/MeshBudget.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
void AddScaled(std::vector<vec3>& to, const std::vector<vec3>& delta, float scale) {
    size_t n = std::min(to.size(), delta.size());  // a short shape moves only the vertices it has
    for (size_t i = 0; i < n; ++i) to[i] += delta[i] * scale;
}

void Normalise(std::vector<vec3>& normals) {
    for (vec3& n : normals) {
        float length = glm::length(n);
        // Offsets can cancel a normal out; it then stays as it is, since dividing by a length near
        // zero would give infinities or NaN.
        if (length > 1e-12f) n /= length;
    }
}
}  // namespace

void SkinnedMeshRenderer::Awake() { EnsureRenderer(); }

void SkinnedMeshRenderer::Start() { ApplyIfChanged(); }

void SkinnedMeshRenderer::Update() { ApplyIfChanged(); }

void SkinnedMeshRenderer::EnsureRenderer() {
    MeshFilter* filter = Get<MeshFilter>();
    if (!filter) filter = &object().Add<MeshFilter>();
    MeshRenderer* renderer = Get<MeshRenderer>();
    if (!renderer) object().Add<MeshRenderer>();
}

void SkinnedMeshRenderer::ShareMaterials() {
    MeshRenderer* renderer = Get<MeshRenderer>();
    // Fills only an empty list, so materials already set on the MeshRenderer win over the ones
    // here.
    if (renderer && renderer->sharedMaterials.empty()) renderer->sharedMaterials = materials;
}

int SkinnedMeshRenderer::blendShapeCount() const {
    return sharedMesh ? static_cast<int>(sharedMesh->blendShapes.size()) : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) return;
    // The list grows only as far as the highest index set so far, and the gap is filled with
    // zeros.
    if (weights_.size() <= static_cast<size_t>(index)) weights_.resize(index + 1, 0.0f);
    float clamped = std::clamp(weight, 0.0f, 100.0f);
    // Setting the same weight every frame therefore costs no bake.
    if (weights_[index] == clamped) return;
    weights_[index] = clamped;
    changed_ = true;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // A shape whose weight was not set may lie past the end of weights_, and reads as 0.
    if (index < 0 || index >= blendShapeCount() || static_cast<size_t>(index) >= weights_.size()) return 0;
    return weights_[index];
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!sharedMesh) return;
    const Mesh& base = *sharedMesh;
    out.name = base.name;
    out.vertices = base.vertices;
    out.normals = base.normals;
    out.uv = base.uv;
    out.colors = base.colors;
    out.subMeshes = base.subMeshes;
    out.blendShapes.clear();  // the baked result is final
    bool normalsMoved = false;
    for (int i = 0; i < blendShapeCount(); ++i) {
        float w = GetBlendShapeWeight(i);
        if (w == 0) continue;
        const BlendShape& shape = base.blendShapes[i];
        // At weight 50 an offset of 0.2 moves the vertex by 0.1. Each shape adds to the sum of
        // those before it, so several can act on one vertex.
        AddScaled(out.vertices, shape.deltaVertices, w / 100.0f);
        AddScaled(out.normals, shape.deltaNormals, w / 100.0f);
        normalsMoved = normalsMoved || !shape.deltaNormals.empty();
    }
    // Untouched normals stay exactly as they were.
    if (normalsMoved) Normalise(out.normals);
    // The arrays were written directly, so the bounds and the change mark have to be brought up to
    // date here.
    out.RecalculateBounds();
    out.MarkChanged();
}

WHITTLE_COMPONENT(SkinnedMeshRenderer) {
    type.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("materials", &SkinnedMeshRenderer::materials)
        .Check([](const SkinnedMeshRenderer& r, const SceneCheck& s) {
            if (!r.sharedMesh || r.sharedMesh->blendShapes.empty()) return;  // nothing to bake but the mesh
            MeshBudget::Check(r.object(), s, "deformed by its blend shapes");
        });
}

void SkinnedMeshRenderer::ApplyIfChanged() {
    MeshFilter* filter = Get<MeshFilter>();
    // Returning here leaves changed_ as it is, so a pending bake happens on a later Update, once
    // both the filter and the mesh exist.
    if (!filter || !sharedMesh) return;
    // The version catches edits made to the same mesh in place. bakedFrom_ keeps its mesh alive,
    // so a new mesh cannot take over the old address and pass for the one already baked.
    if (!changed_ && bakedFrom_ == sharedMesh && bakedVersion_ == sharedMesh->version()) return;
    if (!filter->sharedMesh) filter->sharedMesh = sharedMesh;
    ShareMaterials();
    BakeMesh(filter->mesh());
    // Records what was baked; without this each Update would bake again.
    bakedFrom_ = sharedMesh;
    bakedVersion_ = sharedMesh->version();
    changed_ = false;
}

}  // namespace whittle
