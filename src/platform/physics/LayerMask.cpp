#include "platform/physics/LayerMask.h"

#include <algorithm>

namespace whittle {

LayerMask LayerMask::Everything() {
    LayerMask mask;
    mask.allBut_ = true;
    return mask;
}

LayerMask LayerMask::Default() {
    LayerMask mask = Everything();
    mask.names_ = {"Ignore Raycast"};
    return mask;
}

LayerMask LayerMask::Of(std::initializer_list<std::string> layerNames) {
    LayerMask mask;
    mask.names_.assign(layerNames.begin(), layerNames.end());
    return mask;
}

bool LayerMask::Contains(const std::string& layer) const {
    const bool named = std::find(names_.begin(), names_.end(), layer) != names_.end();
    return allBut_ ? !named : named;
}

}  // namespace whittle
