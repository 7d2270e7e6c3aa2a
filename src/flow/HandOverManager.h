#pragma once
#include "flow/PartManager.h"

namespace whittle {

// A level part whose station is a simple stand-in: it marks its progress step, and when it ends
// its finished piece flies into its inventory slot, as the real station's piece would.
class HandOverManager : public PartManager {
public:
    int step = 0;
    int slot = 0;

    void Activate() override;
    void Deactivate() override;
};

}  // namespace whittle
