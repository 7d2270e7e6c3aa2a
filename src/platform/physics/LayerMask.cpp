/*
 * Builds sets of layers as 64-bit masks by shifting a bit to each layer's id, so an id has to be
 * below 64.
 */
#include "platform/physics/LayerMask.h"

namespace whittle {

LayerMask LayerMask::Everything() {
    LayerMask mask;
    mask.bits_ = ~uint64_t(0);
    return mask;
}

LayerMask LayerMask::Default() {
    static const Layer ignored("Ignore Raycast");
    LayerMask mask = Everything();
    mask.bits_ &= ~(uint64_t(1) << ignored.id());
    return mask;
}

LayerMask LayerMask::Of(std::initializer_list<Layer> layers) {
    LayerMask mask;
    for (Layer layer : layers) mask.bits_ |= uint64_t(1) << layer.id();
    return mask;
}

}  // namespace whittle
