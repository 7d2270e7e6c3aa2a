/*
 * Evaluates one cubic segment and its derivative by u; at u = 0 the derivative is 3 * (c0 - a0),
 * so it vanishes where c0 lies on a0.
 */
#include "platform/path/internal/CubicBezier.h"

namespace whittle {

vec3 CubicBezier::Point(const vec3& a0, const vec3& c0, const vec3& c1, const vec3& a1, float u) {
    float v = 1 - u;
    return v * v * v * a0 + 3 * v * v * u * c0 + 3 * v * u * u * c1 + u * u * u * a1;
}

vec3 CubicBezier::Derivative(const vec3& a0, const vec3& c0, const vec3& c1, const vec3& a1, float u) {
    float v = 1 - u;
    return 3 * v * v * (c0 - a0) + 6 * v * u * (c1 - c0) + 3 * u * u * (a1 - c1);
}

}  // namespace whittle
