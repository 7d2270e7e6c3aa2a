#include "platform/ui/InterfaceInput.h"

#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"

namespace whittle {
namespace {
// Later in the hierarchy draws on top, as on every canvas.
void Collect(Object& o, std::vector<Button*>& out) {
    if (!o.activeInHierarchy()) return;
    for (Button* b : o.GetAll<Button>()) out.push_back(b);
    for (Transform* child : o.transform().children()) Collect(child->object(), out);
}
}  // namespace

Button* InterfaceInput::ButtonAt(const vec2& p) {
    std::vector<Button*> buttons;
    for (Canvas* canvas : World::current().FindComponents<Canvas>()) Collect(canvas->object(), buttons);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Button* b = *it;
        if (b->isActiveAndEnabled() && b->interactable && CanvasLayout::RectOf(b->object()).Contains(p)) return b;
    }
    return nullptr;
}

void InterfaceInput::Pointer() {
    if (Input::rawPressed()) {
        pressed_ = ButtonAt(Input::position());
        if (pressed_.alive()) Input::CaptureByInterface();
    }
    if (Input::rawReleased() && pressed_.alive()) {
        Ref<Button> button = pressed_;
        pressed_ = nullptr;
        if (button->isActiveAndEnabled() && CanvasLayout::RectOf(button->object()).Contains(Input::position()))
            button->onClick.Invoke();
    }
}

}  // namespace whittle
