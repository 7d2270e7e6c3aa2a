#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

namespace whittle {

// A press that lands on a button belongs to it; it fires on the release frame when the release
// is on it too.
class Button : public Component {
public:
    bool interactable = true;
    UIEvent onClick;
};

}  // namespace whittle
