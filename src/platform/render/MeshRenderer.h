#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

namespace whittle {

// Draws its object's MeshFilter mesh with one material per sub-mesh. material() gives this
// renderer its own copy of the first material on first use, so a change shows on it alone.
class MeshRenderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadows = true;  // opaque pieces only: glass and the interface's pieces never cast

    Material& material();
    std::vector<std::shared_ptr<Material>>& materials();  // own copies of all
    // World-space box around the mesh as placed now.
    Bounds bounds() const;

private:
    bool own_ = false;
};

}  // namespace whittle
