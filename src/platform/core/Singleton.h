#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace whittle {

// The one-per-scene rule: the first live instance holds the static reference; a later one
// removes itself (the component only, not its object). True when `self` now holds it.
template <class T>
bool ClaimSingleton(Ref<T>& slot, T& self) {
    if (slot.alive()) {
        Destroy(self);
        return false;
    }
    slot = &self;
    return true;
}

}  // namespace whittle
