#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace whittle {

// Trigger volume that hands its inventory slots to the strip whenever the knife passes; only the
// first slot of the first pass scrolls the strip to it.
class CuttingAdd : public Component {
public:
    std::vector<int> willAdd;  // inventory slots, 0 to 9, handed over in order

    void OnTriggerEnter(Collider& other) override;

private:
    bool once = true;
};

}  // namespace whittle
