#pragma once
#include "platform/core/Component.h"

namespace whittle {

// Places the active children of its object left to right, each childWidth wide, and makes its
// object as wide as the row. In canvas pixels.
class HorizontalLayoutGroup : public Component {
public:
    float spacing = 0;
    float paddingLeft = 0;
    float childWidth = 100;

    void Start() override { Arrange(); }
    // Children are anchored to the left edge of this object; its sizeDelta.x becomes the row's
    // width, which is its width when its own anchors meet in x.
    void Arrange();
};

}  // namespace whittle
