#include "cutting/Deformer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderCodecs.h"
#include "platform/render/MeshBudget.h"
#include "platform/scene/Registry.h"

namespace whittle {

void Deformer::Start() {
    meshFilter = object().Get<MeshFilter>();
    meshCollider = object().Get<MeshCollider>();
}

void Deformer::Update() {
    if (!Input::held()) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::position()), hit, kRayLength)) return;
    Deform(hit.point);
    Log::Debug("hit");
}

void Deformer::Deform(const vec3& position) {
    mesh = &meshFilter->mesh();
    std::vector<vec3> vertices = mesh->vertices;
    const mat4 toWorld = transform().localToWorldMatrix();
    // A target with fewer vertices leaves the rest where they are rather than reading past its end.
    const size_t count = std::min(vertices.size(), last->vertices.size());
    for (size_t i = 0; i < count; ++i) {
        const vec3 world = vec3(toWorld * vec4(vertices[i], 1));
        if (glm::length(world - position) < distance) vertices[i] += kShare * (last->vertices[i] - vertices[i]);
    }
    mesh->vertices = std::move(vertices);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    if (meshCollider.alive()) {
        meshCollider->SetMesh(nullptr);
        meshCollider->SetMesh(meshFilter->sharedMesh);
    }
}

WHITTLE_COMPONENT(Deformer) {
    type.Field("distance", &Deformer::distance)
        .Field("last", &Deformer::last)
        .Check([](const Deformer& d, const SceneCheck& s) {
            if (!d.last) s.Fail("last", "needs the target mesh");
            const MeshFilter* filter = d.object().Get<MeshFilter>();
            if (!filter) s.Fail("meshFilter", "needs a MeshFilter on its object");
            MeshBudget::Check(d.object(), s, "deformed");
            if (filter->sharedMesh && filter->sharedMesh->vertices.size() != d.last->vertices.size())
                s.Fail("last", "needs as many vertices as the piece's mesh (" +
                                   std::to_string(filter->sharedMesh->vertices.size()) + "), found " +
                                   std::to_string(d.last->vertices.size()));
        });
}

}  // namespace whittle
