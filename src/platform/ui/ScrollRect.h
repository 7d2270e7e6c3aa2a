#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenRect.h"

namespace whittle {

// A scroll view: a horizontal drag that starts on it moves its content, one to one, without
// inertia or clamping. It never takes the press, so the world sees the same press.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;  // false: drags leave the content where it is
    // Set by the game: while blocked a drag moves nothing, from this very frame on.
    bool blocked = false;

    // The content's rectangle in screen pixels, as it is now.
    ScreenRect contentRect() const;
    // Lays the content's children out again through its HorizontalLayoutGroup, if it has one.
    void RefreshLayout();
    bool dragging() const { return dragging_; }

    // Frame step 5, after the frame updates: starts, follows and ends the drag.
    void FollowPointer();
    void OnDisable() override { dragging_ = false; }

private:
    void Scroll(float screenPixels);

    bool dragging_ = false;
    vec2 lastPointer_{0, 0};
};

}  // namespace whittle
