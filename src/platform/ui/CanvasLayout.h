#pragma once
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
};

}  // namespace whittle
