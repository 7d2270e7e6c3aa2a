#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace whittle {

// Merges a pulled piece that has become its first child into its own mesh, in world coordinates,
// so its object is expected at the world origin, unturned and unscaled.
class MeshCombiner : public Component {
public:
    Ref<MeshFilter> meshFilter;

    void Start() override;
    void Update() override { Check(); }

    void Check();
    static std::shared_ptr<Mesh> Combine(MeshFilter* one, MeshFilter* two);
};

}  // namespace whittle
