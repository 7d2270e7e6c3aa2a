#pragma once
#include "platform/core/Math.h"

namespace whittle {

// An axis-aligned rectangle in screen pixels (origin bottom left).
struct ScreenRect {
    vec2 min{0, 0};
    vec2 max{0, 0};
    vec2 size() const { return max - min; }
    vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(const vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace whittle
