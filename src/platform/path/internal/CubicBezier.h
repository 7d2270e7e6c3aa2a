#pragma once
#include "platform/core/Math.h"

namespace whittle {

// One cubic segment from a0 to a1, pulled toward the controls c0 and c1.
class CubicBezier {
public:
    static vec3 Point(const vec3& a0, const vec3& c0, const vec3& c1, const vec3& a1, float u);
    static vec3 Derivative(const vec3& a0, const vec3& c0, const vec3& c1, const vec3& a1, float u);
};

}  // namespace whittle
