/*
 * Gives a press to the topmost target under the pointer and fires the button on release. ButtonAt
 * gathers targets in drawing order and searches them backwards; Pointer keeps the button it found
 * in pressed_ until a release or cancel clears it.
 */
#include "platform/ui/InterfaceInput.h"

#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"

namespace whittle {
namespace {
// A button counts even when disabled, so it still hides what lies beneath it.
bool IsPressTarget(const Object& o) {
    if (o.Get<Button>()) return true;
    for (const Image* image : o.GetAll<Image>())
        if (image->isActiveAndEnabled() && image->raycastTarget) return true;
    return false;
}

// Later in the hierarchy draws on top, as on every canvas.
void CollectTargets(Object& o, std::vector<Object*>& out) {
    if (!o.activeInHierarchy()) return;
    if (IsPressTarget(o)) out.push_back(&o);
    for (Transform* child : o.transform().children()) CollectTargets(child->object(), out);
}

// A press on an image inside a button goes to that button.
Button* TakingButton(const Object& target) {
    Button* b = target.GetInParent<Button>();
    return b && b->isActiveAndEnabled() && b->interactable ? b : nullptr;
}
}  // namespace

Button* InterfaceInput::ButtonAt(const vec2& p) {
    std::vector<Object*> targets;
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) CollectTargets(canvas->object(), targets);
    // The first hit from the top decides alone: a plain raycast image over a button yields null.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (CanvasLayout::RectOf(**it).Contains(p)) return TakingButton(**it);
    return nullptr;
}

void InterfaceInput::Pointer() {
    if (Input::rawPressed()) {
        pressed_ = ButtonAt(Input::position());
        if (pressed_.alive()) Input::CaptureByInterface();
    }
    // Handled after the press, so a tap that begins and ends in one frame still fires.
    if (Input::rawReleased()) Release();
    if (Input::rawCancelled()) pressed_ = nullptr;  // an interrupted press fires nothing
}

void InterfaceInput::Release() {
    Ref<Button> button = pressed_;
    // Cleared before the click handler runs, so no press is pending while it does.
    pressed_ = nullptr;
    if (!button.alive() || !button->isActiveAndEnabled() || !button->interactable) return;
    // Tests the button's own rectangle, not what is topmost there now.
    if (CanvasLayout::RectOf(button->object()).Contains(Input::position())) button->onClick.Invoke();
}

}  // namespace whittle
