#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace whittle {

// The root of an interface: its rectangle is the screen, its layout is written in pixels of
// the reference resolution and scaled to the real screen.
class Canvas : public Component {
public:
    vec2 referenceResolution{540, 960};
    // 0 scales with the screen width, 1 with its height, in between a blend (in log space).
    float matchWidthOrHeight = 0.5f;
    // Distance in front of the main camera at which the interface lies in the world.
    float planeDistance = 1;
    int sortingOrder = 0;

    float scaleFactor() const;
};

}  // namespace whittle
