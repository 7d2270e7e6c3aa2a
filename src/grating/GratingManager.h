#pragma once
#include "flow/PartManager.h"

namespace whittle {

// The grating level part: it shows and hides its objects and leaves the progress bar alone.
class GratingManager : public PartManager {
public:
    void Activate() override;
    void Deactivate() override;
};

}  // namespace whittle
