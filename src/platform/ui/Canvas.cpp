#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/scene/Registry.h"

namespace whittle {

float Canvas::scaleFactor() const {
    float w = std::log2(Screen::width() / referenceResolution.x);
    float h = std::log2(Screen::height() / referenceResolution.y);
    return std::pow(2.0f, Math::Lerp(w, h, matchWidthOrHeight));
}

WHITTLE_COMPONENT(Canvas) {
    type.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace whittle
