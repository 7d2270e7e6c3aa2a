/*
 * Builds and takes apart rotations on GLM, with degrees at the interface and radians inside. Euler
 * and ToEuler rely on the same order of turns, so they must change together.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace whittle {
namespace {
constexpr float kDeg = Math::kPi / 180.0f;

float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // Rounding can lift a tiny negative angle to a full turn: -0.00001 plus 360 would read as 360,
    // and becomes 0 here.
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}
}  // namespace

quat Math::AngleAxis(float degrees, const vec3& axis) { return glm::angleAxis(degrees * kDeg, glm::normalize(axis)); }

quat Math::Euler(const vec3& d) { return AngleAxis(d.y, Up()) * AngleAxis(d.x, Right()) * AngleAxis(d.z, Forward()); }

vec3 Math::ToEuler(const quat& qIn) {
    // Decompose R = Ry * Rx * Rz. Column-major GLM: m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float x = std::asin(sx);
    float y, z;
    // The other branch takes over when x is within about 0.8 degrees of 90 or 270.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into y.
        z = 0;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return vec3(Wrap360(x / kDeg), Wrap360(y / kDeg), Wrap360(z / kDeg));
}

quat Math::FromTo(const vec3& fromIn, const vec3& toIn) {
    float lf = glm::length(fromIn), lt = glm::length(toIn);
    if (lf < 1e-12f || lt < 1e-12f) return Identity();
    vec3 from = fromIn / lf, to = toIn / lt;
    float d = glm::dot(from, to);
    if (d > 1.0f - 1e-6f) return Identity();
    // The cross product of opposite vectors is about zero and gives no axis, so one is picked
    // here.
    if (d < -1.0f + 1e-6f) {
        bool vertical = std::fabs(from.y) > 1.0f - 1e-6f;
        return AngleAxis(180.0f, vertical ? Right() : Up());
    }
    vec3 axis = glm::normalize(glm::cross(from, to));
    return glm::angleAxis(std::acos(d), axis);
}

quat Math::LookRotation(const vec3& forward, const vec3& up, const quat& keep) {
    float lf = glm::length(forward);
    if (lf < 1e-12f) return keep;
    vec3 z = forward / lf;
    vec3 xr = glm::cross(up, z);
    // With up along z the cross product vanishes, and normalising it would divide by zero.
    if (glm::length(xr) < 1e-6f) return FromTo(Forward(), z);
    vec3 x = glm::normalize(xr);
    vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Math::Angle(const quat& a, const quat& b) {
    // q and -q are the same rotation, hence the absolute value. A dot of 0.7071 is a half angle of
    // 45 degrees, so the result is 90.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = d > 1 ? 1 : d;
    return 2.0f * std::acos(d) / kDeg;
}

bool Math::Approximately(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

}  // namespace whittle
