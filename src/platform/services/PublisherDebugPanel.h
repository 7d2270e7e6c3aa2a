#pragma once
#include "platform/core/WorldSystem.h"

namespace whittle {

// The publisher service's in-game debug overlay: its last events in a corner, while the service
// says the panel is visible (the game hides it when a level starts).
class PublisherDebugPanel : public WorldSystem {
public:
    static constexpr int kLines = 5;
    void Render() override;
};

}  // namespace whittle
