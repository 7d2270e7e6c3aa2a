#pragma once
#include "platform/core/Math.h"

namespace whittle {

// A half line: origin and unit direction.
struct Ray {
    vec3 origin{0, 0, 0};
    vec3 direction{0, 0, 1};
    vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace whittle
