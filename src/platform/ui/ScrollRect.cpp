#include "platform/ui/ScrollRect.h"

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace whittle {

ScreenRect ScrollRect::contentRect() const {
    return content.alive() ? CanvasLayout::RectOf(content->object()) : ScreenRect{};
}

void ScrollRect::RefreshLayout() {
    if (!content.alive()) return;
    if (auto* group = content->object().Get<HorizontalLayoutGroup>()) group->Arrange();
}

void ScrollRect::FollowPointer() {
    // A press a button took belongs to the button, not to the scroll view under it.
    if (Input::rawPressed() && !Input::capturedByInterface() &&
        CanvasLayout::RectOf(object()).Contains(Input::position())) {
        dragging_ = true;
        lastPointer_ = Input::position();
        return;
    }
    if (!dragging_) return;
    vec2 moved = Input::position() - lastPointer_;
    lastPointer_ = Input::position();
    // Blocked drags keep following the pointer, so lifting the block does not make a jump.
    if (!blocked && horizontal) Scroll(moved.x);
    if (!Input::rawHeld()) dragging_ = false;
}

void ScrollRect::Scroll(float screenPixels) {
    if (!content.alive()) return;
    const Canvas* canvas = CanvasLayout::CanvasOf(content->object());
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    content->anchoredPosition.x += screenPixels / scale;
}

}  // namespace whittle
