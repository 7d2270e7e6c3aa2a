#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace whittle {

using vec2 = glm::vec2;
using vec3 = glm::vec3;
using vec4 = glm::vec4;
using quat = glm::quat;
using mat4 = glm::mat4;
using Color = glm::vec4;

// World conventions: left-handed, +y up, +z forward, +x right. Euler angles are degrees about
// fixed world axes applied z first, then x, then y: q = qy * qx * qz.
class Math {
public:
    static constexpr float kPi = 3.14159265358979323846f;

    static quat Euler(const vec3& degrees);
    static quat Euler(float x, float y, float z) { return Euler(vec3(x, y, z)); }
    // Angles in [0, 360) that give back q through Euler().
    static vec3 ToEuler(const quat& q);
    static quat AngleAxis(float degrees, const vec3& axis);
    // Rotation taking `from` to `to`; opposite vectors turn 180 degrees about world up
    // (about +x when they are vertical).
    static quat FromTo(const vec3& from, const vec3& to);
    // z = f, x = normalize(u x z), y = z x x. Parallel f and u fall back to FromTo(+z, f);
    // a zero f gives `keep`.
    static quat LookRotation(const vec3& forward, const vec3& up = vec3(0, 1, 0), const quat& keep = quat(1, 0, 0, 0));

    static quat Identity() { return quat(1, 0, 0, 0); }
    static vec3 Forward() { return vec3(0, 0, 1); }
    static vec3 Up() { return vec3(0, 1, 0); }
    static vec3 Right() { return vec3(1, 0, 0); }

    static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Angle(const quat& a, const quat& b);  // degrees between two rotations
    static bool Approximately(float a, float b, float tolerance = 1e-5f);
};

}  // namespace whittle
