#include "platform/ui/CanvasLayout.h"

#include "platform/core/Object.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace whittle {
namespace {
struct Placed {
    ScreenRect rect;
    vec2 pivot;
};

Placed Place(const Object& element, float scale) {
    const Object* parent = element.parentObject();
    if (element.Get<Canvas>() || !parent) {
        ScreenRect whole{{0, 0}, {float(Screen::width()), float(Screen::height())}};
        return {whole, whole.center()};
    }
    ScreenRect area = Place(*parent, scale).rect;
    const RectTransform* rt = element.Get<RectTransform>();
    if (!rt) return {area, area.center()};
    vec2 anchorMin = area.min + area.size() * rt->anchorMin;
    vec2 anchorMax = area.min + area.size() * rt->anchorMax;
    vec2 size = (anchorMax - anchorMin) + rt->sizeDelta * scale;
    vec2 pivot = anchorMin + (anchorMax - anchorMin) * rt->pivot + rt->anchoredPosition * scale;
    ScreenRect rect{pivot - size * rt->pivot, pivot - size * rt->pivot + size};
    return {rect, pivot};
}
}  // namespace

Canvas* CanvasLayout::CanvasOf(const Object& element) { return element.GetInParent<Canvas>(); }

ScreenRect CanvasLayout::RectOf(const Object& element) {
    Canvas* canvas = CanvasOf(element);
    return Place(element, canvas ? canvas->scaleFactor() : 1.0f).rect;
}

vec2 CanvasLayout::PivotOf(const Object& element) {
    Canvas* canvas = CanvasOf(element);
    return Place(element, canvas ? canvas->scaleFactor() : 1.0f).pivot;
}

}  // namespace whittle
