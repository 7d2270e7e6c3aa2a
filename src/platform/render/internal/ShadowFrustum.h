#pragma once
#include "platform/core/Math.h"

namespace whittle {

// Where the key light's shadow map looks: an orthographic box along the light round the sphere that
// holds what the camera sees up to a distance. A sphere keeps its size as the camera turns, and the
// box moves in whole texels, so shadow edges neither swim nor crawl while the camera travels.
class ShadowFrustum {
public:
    static constexpr float kCasterReach = 6;  // world units beyond the sphere towards the light

    // World space to the light's clip space (-1..1 on every axis).
    static mat4 Fit(const mat4& cameraViewProjection, const vec3& cameraPosition, const vec3& cameraForward,
                    const vec3& lightDirection, float distance, int mapSize);

private:
    struct Sphere {
        vec3 centre;
        float radius;
    };
    static Sphere ViewSphere(const mat4& cameraViewProjection, const vec3& cameraPosition, const vec3& cameraForward,
                             float distance);
};

}  // namespace whittle
