#pragma once
#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"
#include "platform/ui/Button.h"

namespace whittle {

// Presses on buttons: a press that lands on a button belongs to it and the world never sees it;
// the button fires on the release frame when the release is on it too, and never for a cancel.
class InterfaceInput : public WorldSystem {
public:
    void Pointer() override;
    // The button that takes a press at a screen point: the topmost press target there (a button,
    // or an image that is a raycast target) decides, and only a live, interactable button takes it.
    static Button* ButtonAt(const vec2& screenPoint);

private:
    void Release();

    Ref<Button> pressed_;
};

}  // namespace whittle
