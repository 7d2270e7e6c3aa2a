#pragma once
#include <vector>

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

    // Screen pixels per canvas pixel. The blend is capped so the whole reference layout always
    // fits on the screen: a portrait layout stays whole in a landscape window.
    float scaleFactor() const;
    // Not inside another canvas: the ones the interface draws and presses start from.
    bool isRootCanvas() const;

    // Live, enabled root canvases on active objects, in drawing order: by sortingOrder, ties in
    // creation order. The last one is on top.
    static std::vector<Canvas*> RootsInDrawOrder();
};

}  // namespace whittle
