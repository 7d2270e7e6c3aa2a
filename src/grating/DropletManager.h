#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// A volume on a piece: a "Line" collider's touch shows the droplet and hides the marked renderer.
class DropletManager : public Component {
public:
    Ref<Object> rendererObj;
    Ref<Object> droplet;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace whittle
