#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace whittle {

class Texture;

enum class FillMethod { None, Horizontal, Vertical, Radial };

// A picture on the interface, shown in part through its fill amount (0 to 1).
class Image : public Component {
public:
    std::shared_ptr<Texture> sprite;
    Color color{1, 1, 1, 1};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    // Presses pass through images to the world; this only lets the canvas know what is on top.
    bool raycastTarget = true;
};

}  // namespace whittle
