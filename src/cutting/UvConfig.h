#pragma once
#include "platform/core/Component.h"

namespace whittle {

// Gives each child piece's cut faces its own column of the infill texture's left half, as tall
// as the piece is against the tallest, centred on v = 0.25.
class UvConfig : public Component {
public:
    float startX = 0;  // not read
    float startY = 0;  // texture coordinates added to the x of every column

    void Start() override;
};

}  // namespace whittle
