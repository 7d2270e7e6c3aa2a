#pragma once
#include "platform/core/WorldSystem.h"

namespace whittle {

// Applies the scroll views' drags after the frame updates, so the game's Update sees the
// content where it was and can block a drag before it moves anything.
class ScrollViews : public WorldSystem {
public:
    void LateUpdate() override;
};

}  // namespace whittle
