/*
 * On every Check the first child is looked at, and once it carries the Animating tag, which
 * MeshPull sets when a pull begins, its mesh is joined to this object's mesh and the child is
 * destroyed. One child at most is taken per call.
 */
#include "cutting/MeshCombiner.h"

#include "flow/Tags.h"
#include "platform/core/World.h"
#include "platform/render/MeshMerger.h"
#include "platform/scene/Registry.h"

namespace whittle {

void MeshCombiner::Start() { meshFilter = object().Get<MeshFilter>(); }

void MeshCombiner::Check() {
    if (transform().childCount() == 0) return;
    Object& child = transform().GetChild(0)->object();
    if (!child.CompareTag(Tags::Animating)) return;
    // Retagged first, so that a Check which still finds the child does not merge it a second time.
    child.tag = Tags::UpAdded;
    meshFilter->sharedMesh = Combine(meshFilter.get(), child.Get<MeshFilter>());
    Destroy(child);
}

std::shared_ptr<Mesh> MeshCombiner::Combine(MeshFilter* one, MeshFilter* two) {
    // No first filter gives an empty mesh; no second one gives the first mesh alone.
    if (!one) return std::make_shared<Mesh>();
    std::vector<MeshMerger::Part> parts{{one->sharedMesh.get(), one->transform().localToWorldMatrix()}};
    if (two) parts.push_back({two->sharedMesh.get(), two->transform().localToWorldMatrix()});
    auto combined = std::make_shared<Mesh>(MeshMerger::Combine(parts));
    combined->RecalculateNormals();
    combined->RecalculateBounds();
    return combined;
}

WHITTLE_COMPONENT(MeshCombiner) {
    type.Field("meshFilter", &MeshCombiner::meshFilter).Check([](const MeshCombiner& c, const SceneCheck& s) {
        if (!c.object().Get<MeshFilter>()) s.Fail("meshFilter", "needs a MeshFilter on its object");
    });
}

}  // namespace whittle
