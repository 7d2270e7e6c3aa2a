#include "platform/slice/Sliceable.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBudget.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
// Keeps the Mesh object (and everything holding it) and makes sure it is uploaded again.
void ReplaceContents(Mesh& target, Mesh&& source) {
    target.vertices = std::move(source.vertices);
    target.normals = std::move(source.normals);
    target.uv = std::move(source.uv);
    target.colors = std::move(source.colors);
    target.subMeshes = std::move(source.subMeshes);
    target.blendShapes.clear();
    target.RecalculateBounds();
    target.MarkChanged();
}

const InfillConfiguration* FirstInfill(const std::vector<InfillConfiguration>& configurations) {
    return configurations.empty() ? nullptr : &configurations.front();
}
}  // namespace

// The cap gets its own sub-mesh drawn with the infill material; a piece cut again reuses it.
MeshSlicer::Cap Sliceable::PrepareCap(const Mesh& mesh, MeshRenderer* renderer) const {
    MeshSlicer::Cap cap;
    const InfillConfiguration* infill = FirstInfill(infillConfigurations);
    if (infill) cap.textureRect = infill->textureRect;
    if (!infill || !infill->material || !renderer) return cap;  // caps share the first sub-mesh
    auto& materials = renderer->sharedMaterials;
    auto found = std::find(materials.begin(), materials.end(), infill->material);
    if (found != materials.end()) {
        cap.subMesh = static_cast<int>(found - materials.begin());
        return cap;
    }
    cap.subMesh = static_cast<int>(std::max(mesh.subMeshes.size(), materials.size()));
    return cap;
}

bool Sliceable::Slice(const vec3& worldPoint, const vec3& worldNormal) {
    MeshFilter* filter = object().Get<MeshFilter>();
    if (!filter || !filter->sharedMesh) return false;
    const mat4 toWorld = transform().localToWorldMatrix();
    const vec3 localPoint = vec3(glm::inverse(toWorld) * vec4(worldPoint, 1));
    // A plane's normal goes into local space by the transpose of the local-to-world matrix.
    const vec3 localNormal = glm::transpose(glm::mat3(toWorld)) * worldNormal;
    MeshRenderer* renderer = object().Get<MeshRenderer>();
    const MeshSlicer::Cap cap = PrepareCap(*filter->sharedMesh, renderer);
    auto pieces = MeshSlicer::Slice(*filter->sharedMesh, localPoint, localNormal, cap);
    if (!pieces) return false;
    // Without an infill material the caps share the first sub-mesh and need no material of their own.
    const InfillConfiguration* infill = FirstInfill(infillConfigurations);
    if (renderer && infill && infill->material && cap.subMesh >= static_cast<int>(renderer->sharedMaterials.size())) {
        auto& materials = renderer->sharedMaterials;
        const std::shared_ptr<Material> last = materials.empty() ? nullptr : materials.back();
        materials.resize(cap.subMesh, last);  // sub-meshes that drew with the last material still do
        materials.push_back(infill->material);
    }
    Object& first = CopyAsItWas(*filter, std::move(pieces->first));
    ReplaceContents(filter->mesh(), std::move(pieces->second));
    FitColliders(first);
    FitColliders(object());
    OnSliced.Raise({Ref<Object>(first), Ref<Object>(object())});
    return true;
}

// The copy wakes with its own mesh already in place, so nothing on it ever sees the uncut one.
Object& Sliceable::CopyAsItWas(MeshFilter& filter, Mesh firstMesh) {
    std::shared_ptr<Mesh> kept = filter.sharedMesh;
    filter.sharedMesh = std::make_shared<Mesh>(std::move(firstMesh));
    Object& copy = Instantiate(object());
    filter.sharedMesh = std::move(kept);
    Transform& from = transform();
    Transform& to = copy.transform();
    to.SetParent(from.parent(), false);
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    return copy;
}

void Sliceable::FitColliders(Object& piece) {
    MeshFilter* filter = piece.Get<MeshFilter>();
    if (!filter) return;
    for (Collider* collider : piece.GetAll<Collider>()) collider->FitToMesh(filter->sharedMesh);
}

WHITTLE_COMPONENT(Sliceable) {
    type.Field("infillConfigurations", &Sliceable::infillConfigurations)
        .Check([](const Sliceable& c, const SceneCheck& s) { MeshBudget::Check(c.object(), s, "sliced"); });
}

}  // namespace whittle
