#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace whittle {

// The layout rectangle of an interface element, in canvas pixels, relative to its parent's
// rectangle. The object's transform follows it when the canvas lays out.
class RectTransform : public Component {
public:
    vec2 anchorMin{0.5f, 0.5f};
    vec2 anchorMax{0.5f, 0.5f};
    vec2 pivot{0.5f, 0.5f};
    vec2 anchoredPosition{0, 0};
    vec2 sizeDelta{100, 100};
};

}  // namespace whittle
