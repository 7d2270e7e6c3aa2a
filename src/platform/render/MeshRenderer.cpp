/*
 * Gives a renderer its materials, shared until one is asked for through material() or materials(),
 * and its world-space box from the MeshFilter on the same object.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Object.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderCodecs.h"
#include "platform/scene/Registry.h"

namespace whittle {

Material& MeshRenderer::material() {
    auto& own = materials();
    if (own.empty()) own.push_back(std::make_shared<Material>());
    return *own.front();
}

std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    if (!own_) {
        // Null slots become default materials, so no caller meets a null. own_ lets this run once:
        // later calls return the same copies.
        for (auto& m : sharedMaterials) m = m ? std::make_shared<Material>(*m) : std::make_shared<Material>();
        own_ = true;
    }
    return sharedMaterials;
}

Bounds MeshRenderer::bounds() const {
    const Transform& t = object().transform();
    const MeshFilter* filter = object().Get<MeshFilter>();
    // Without a mesh the box has no size and sits at the object's position.
    if (!filter || !filter->sharedMesh) return Bounds{t.position(), vec3(0)};
    const Bounds local = filter->sharedMesh->bounds();
    const mat4 toWorld = t.localToWorldMatrix();
    return local.Transformed(toWorld);
}

WHITTLE_COMPONENT(MeshRenderer) {
    type.Field("materials", &MeshRenderer::sharedMaterials).Field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace whittle
