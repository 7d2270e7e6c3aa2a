#include "platform/ui/CanvasPlacementInputs.h"

#include <cstring>

#include "platform/core/Object.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace whittle {

CanvasPlacementInputs CanvasPlacementInputs::Read(const Camera& camera, const std::vector<Canvas*>& roots) {
    CanvasPlacementInputs in;
    in.Add(static_cast<uint64_t>(Screen::width()));
    in.Add(static_cast<uint64_t>(Screen::height()));
    in.Add(&camera);
    in.Add(camera.transform().worldStamp());
    in.Add(static_cast<uint64_t>(camera.orthographic));
    for (float f : {camera.fieldOfView, camera.orthographicSize, camera.nearClipPlane, camera.farClipPlane}) in.Add(f);
    for (const Canvas* canvas : roots) {
        in.Add(canvas);
        for (float f : {canvas->referenceResolution.x, canvas->referenceResolution.y, canvas->matchWidthOrHeight,
                        canvas->planeDistance})
            in.Add(f);
        in.AddElement(canvas->object());
    }
    return in;
}

void CanvasPlacementInputs::Add(float value) {
    uint32_t bits = 0;  // the float's own bits, so -0 and 0 or two NaNs count as different inputs
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<uint64_t>(bits));
}

// The walk matches the placement's: an element, then its children that are elements.
void CanvasPlacementInputs::AddElement(const Object& element) {
    Add(&element);
    Add(element.transform().worldStamp());
    Add(element.Get<Canvas>());
    const RectTransform* rt = element.Get<RectTransform>();
    Add(rt);
    if (rt)
        for (const vec2& v : {rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta}) {
            Add(v.x);
            Add(v.y);
        }
    for (const Transform* child : element.transform().children())
        if (child->object().Get<RectTransform>()) AddElement(child->object());
    Add(uint64_t(0));  // closes the children, so another shape of tree reads differently
}

}  // namespace whittle
