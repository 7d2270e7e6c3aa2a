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
        for (auto& m : sharedMaterials) m = m ? std::make_shared<Material>(*m) : std::make_shared<Material>();
        own_ = true;
    }
    return sharedMaterials;
}

Bounds MeshRenderer::bounds() const {
    const Transform& t = object().transform();
    const MeshFilter* filter = object().Get<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Bounds{t.position(), vec3(0)};
    const Bounds local = filter->sharedMesh->bounds();
    const mat4 toWorld = t.localToWorldMatrix();
    Bounds world;
    for (int corner = 0; corner < 8; ++corner) {
        vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        vec3 p = vec3(toWorld * vec4(local.center + sign * local.extents, 1));
        if (corner == 0) world = Bounds{p, vec3(0)};
        else world.Encapsulate(p);
    }
    return world;
}

WHITTLE_COMPONENT(MeshRenderer) { type.Field("materials", &MeshRenderer::sharedMaterials); }

}  // namespace whittle
