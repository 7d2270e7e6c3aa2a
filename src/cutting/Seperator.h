#pragma once
#include "platform/core/Component.h"

namespace whittle {

// Trigger volume that slices lower pieces once more, by the plane through it along its up axis.
class Seperator : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace whittle
