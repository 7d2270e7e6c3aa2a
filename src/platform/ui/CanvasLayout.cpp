/*
 * Resolves an element's rectangle and pivot by walking up to its nearest canvas, or to a
 * parentless object, and applying anchors on the way back down. Results are in screen pixels; the
 * queries for local coordinates divide by the canvas scale to get canvas pixels. No result is
 * stored, so every query repeats the walk and sees the latest fields.
 */
#include "platform/ui/CanvasLayout.h"

#include "platform/core/Object.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace whittle {
namespace {
struct Placed {
    ScreenRect rect;
    vec2 pivot;
};

// Recursive: the parent's rectangle is the area this element is anchored in. The same scale serves
// the whole chain, since the walk ends at the canvas it came from.
Placed Place(const Object& element, float scale) {
    const Object* parent = element.parentObject();
    if (element.Get<Canvas>() || !parent) {
        ScreenRect whole{{0, 0}, {float(Screen::width()), float(Screen::height())}};
        return {whole, whole.center()};
    }
    ScreenRect area = Place(*parent, scale).rect;
    const RectTransform* rt = element.Get<RectTransform>();
    // Without a RectTransform an element takes its parent's whole area, so plain grouping objects
    // are transparent to layout.
    if (!rt) return {area, area.center()};
    vec2 anchorMin = area.min + area.size() * rt->anchorMin;
    vec2 anchorMax = area.min + area.size() * rt->anchorMax;
    // Anchors are fractions of the parent, already in screen pixels; only sizeDelta and
    // anchoredPosition need scaling. In a parent 540 wide, with anchors 0 to 1, sizeDelta -40,
    // pivot 0.5 and scale 2, the width is 540 - 80 = 460, the pivot lies at 270 and the rectangle
    // spans 40 to 500.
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

vec2 CanvasLayout::LocalPointOf(const Object& element, const vec3& world) {
    const Camera* camera = Camera::main();
    if (!camera) return {0, 0};
    Canvas* canvas = CanvasOf(element);
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    vec2 screen(camera->WorldToScreenPoint(world));
    return (screen - PivotOf(element)) / scale;
}

vec2 CanvasLayout::LocalPositionOf(const Object& element) {
    const Object* parent = element.parentObject();
    if (!parent) return PivotOf(element);
    Canvas* canvas = CanvasOf(element);
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return (PivotOf(element) - PivotOf(*parent)) / scale;
}

vec2 CanvasLayout::AnchoredPositionFor(const Object& element, const vec2& local) {
    const RectTransform* rt = element.Get<RectTransform>();
    if (!rt) return local;
    // The pivot moves one for one with anchoredPosition, so the missing distance is simply added:
    // at 10 with local position 30, a wish for 50 gives 30.
    return rt->anchoredPosition + (local - LocalPositionOf(element));
}

void CanvasLayout::SetWidthWithCurrentAnchors(Object& element, float width) {
    RectTransform* rt = element.Get<RectTransform>();
    if (!rt) return;
    Canvas* canvas = CanvasOf(element);
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Object* parent = element.parentObject();
    float parentWidth = parent ? RectOf(*parent).size().x / scale : 0.0f;
    // Stretched anchors already supply part of the width. For 200 in a parent 300 wide with
    // anchors 0 to 1, sizeDelta becomes -100; with anchors that meet it is 200.
    rt->sizeDelta.x = width - (rt->anchorMax.x - rt->anchorMin.x) * parentWidth;
}

}  // namespace whittle
