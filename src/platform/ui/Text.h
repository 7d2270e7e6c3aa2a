#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace whittle {

enum class TextAlignment { Left, Center, Right };

// A label on the interface, drawn from the DejaVu faces; lines are centred vertically in its
// rectangle. The text is UTF-8; "\n" starts a new line.
class Text : public Component {
public:
    std::string text;
    float fontSize = 32;  // canvas pixels
    Color color{1, 1, 1, 1};
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
};

}  // namespace whittle
