#pragma once
#include "flow/PartManager.h"

namespace whittle {

// A level part with nothing of its own but its objects (the finishing station's frame).
class NormalManager : public PartManager {
public:
    void Activate() override;
    void Deactivate() override;
};

}  // namespace whittle
