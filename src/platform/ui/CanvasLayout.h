#pragma once
#include "platform/core/Math.h"
#include "platform/ui/ScreenRect.h"

namespace whittle {

class Canvas;
class Object;
class RectTransform;

// Computes where interface elements are on the screen, when asked.
class CanvasLayout {
public:
    // The canvas above this element, if any.
    static Canvas* CanvasOf(const Object& element);
    // The element's rectangle in screen pixels; the canvas itself covers the whole screen.
    static ScreenRect RectOf(const Object& element);
    // The point of the element's pivot in screen pixels.
    static vec2 PivotOf(const Object& element);
    // A world point in the element's own layout coordinates: canvas pixels from its pivot, as
    // the main camera sees it (what an element's local position is in the interface).
    static vec2 LocalPointOf(const Object& element, const vec3& world);
    // The element's pivot in its parent's layout coordinates: canvas pixels from the parent's pivot.
    static vec2 LocalPositionOf(const Object& element);
    // The anchored position that puts the element's pivot at `local` in its parent's coordinates.
    static vec2 AnchoredPositionFor(const Object& element, const vec2& local);
    // Makes the element `width` canvas pixels wide with the anchors it has now.
    static void SetWidthWithCurrentAnchors(Object& element, float width);
};

}  // namespace whittle
