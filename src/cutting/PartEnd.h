#pragma once
#include "platform/core/Component.h"

namespace whittle {

// Trigger volume that ends the level part when the knife reaches it.
class PartEnd : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace whittle
