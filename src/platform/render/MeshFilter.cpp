/*
 * Gives an object its own mesh on first request, copied from the shared one or empty, and
 * registers the mesh field.
 */
#include "platform/render/MeshFilter.h"

#include "platform/render/RenderCodecs.h"
#include "platform/scene/Registry.h"

namespace whittle {

Mesh& MeshFilter::mesh() {
    if (!own_) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        own_ = true;
    }
    return *sharedMesh;
}

WHITTLE_COMPONENT(MeshFilter) { type.Field("mesh", &MeshFilter::sharedMesh); }

}  // namespace whittle
