#pragma once
#include "flow/PartManager.h"

namespace whittle {

// The level part of the customer's arrival or farewell; it marks no progress step.
class CustomerManager : public PartManager {
public:
    void Activate() override;
    void Deactivate() override;
};

}  // namespace whittle
