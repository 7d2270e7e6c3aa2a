#pragma once
#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"
#include "platform/ui/Button.h"

namespace whittle {

// Presses on buttons: a press that lands on a button belongs to it and the world never sees it;
// the button fires on the release frame when the release is on it too.
class InterfaceInput : public WorldSystem {
public:
    void Pointer() override;
    // The topmost live, interactable button under a screen point.
    static Button* ButtonAt(const vec2& screenPoint);

private:
    Ref<Button> pressed_;
};

}  // namespace whittle
