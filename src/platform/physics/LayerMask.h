#pragma once
#include <cstdint>
#include <initializer_list>

#include "platform/core/NameId.h"

namespace whittle {

// A set of layers for ray casts, one bit per layer id.
class LayerMask {
public:
    static LayerMask Everything();
    // Every layer but "Ignore Raycast".
    static LayerMask Default();
    static LayerMask Of(std::initializer_list<Layer> layers);

    bool Contains(Layer layer) const { return (bits_ >> layer.id()) & 1u; }

private:
    uint64_t bits_ = 0;
};

}  // namespace whittle
