/*
 * Builds the matrix that takes world positions into the shadow map. ViewSphere turns the corners
 * of the camera's clip space back into world points, cuts the far ones at the shadow distance and
 * wraps all eight in a sphere. Fit then lays an orthographic box along the light round that
 * sphere, snaps it to whole texels and lengthens it towards the light to take in casters outside
 * the view.
 */
#include "platform/render/internal/ShadowFrustum.h"

#include <algorithm>
#include <cmath>

namespace whittle {

ShadowFrustum::Sphere ShadowFrustum::ViewSphere(const mat4& cameraViewProjection, const vec3& cameraPosition,
                                                const vec3& cameraForward, float distance) {
    const mat4 toWorld = glm::inverse(cameraViewProjection);
    auto unproject = [&](float x, float y, float z) {
        vec4 p = toWorld * vec4(x, y, z, 1);
        // Dividing by w undoes the perspective; without it the points would not be world
        // positions.
        return vec3(p) / p.w;
    };
    vec3 corners[8];
    int n = 0;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) {
            vec3 nearPoint = unproject(x, y, -1), farPoint = unproject(x, y, 1);
            float nearDepth = glm::dot(nearPoint - cameraPosition, cameraForward);
            float farDepth = glm::dot(farPoint - cameraPosition, cameraForward);
            // Depth runs along the forward vector: with near at 1, far at 101 and a distance of 9,
            // t is 8 / 100 = 0.08. If the far plane is closer than the distance, t stops at 1 and
            // the whole view is kept.
            float t = std::clamp((distance - nearDepth) / std::max(farDepth - nearDepth, 1e-6f), 0.0f, 1.0f);
            corners[n++] = nearPoint;
            corners[n++] = nearPoint + (farPoint - nearPoint) * t;
        }
    vec3 centre(0);
    for (const vec3& c : corners) centre += c / 8.0f;
    float radius = 0;
    for (const vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
    // A sixteenth of a unit steps, so rounding noise in the corners never changes the box's size.
    return {centre, std::ceil(radius * 16) / 16};
}

mat4 ShadowFrustum::Fit(const mat4& cameraViewProjection, const vec3& cameraPosition, const vec3& cameraForward,
                        const vec3& lightDirection, float distance, int mapSize) {
    const Sphere sphere = ViewSphere(cameraViewProjection, cameraPosition, cameraForward, distance);
    const vec3 z = glm::normalize(lightDirection);
    // For a light almost straight up or down, the cross product with the y axis would be close to
    // zero, so the z axis serves as up.
    const vec3 up = std::abs(z.y) > 0.99f ? vec3(0, 0, 1) : vec3(0, 1, 0);
    const vec3 x = glm::normalize(glm::cross(up, z)), y = glm::cross(z, x);
    const float texel = 2 * sphere.radius / static_cast<float>(mapSize);
    // Snaps the centre across the light to whole texels. With radius 8 and a 1024 map a texel is
    // 0.015625, so 1.03 becomes 65 texels, or 1.015625. Depth needs no snapping.
    const vec3 centre(std::floor(glm::dot(sphere.centre, x) / texel) * texel,
                      std::floor(glm::dot(sphere.centre, y) / texel) * texel, glm::dot(sphere.centre, z));
    // z points the way the light travels, so towards the light is negative. Radius 8 gives -14 to
    // 8, hence middle -3 and half 11, which scale to -1 and 1.
    const float nearest = -sphere.radius - kCasterReach, farthest = sphere.radius;
    const float middle = (nearest + farthest) / 2, half = (farthest - nearest) / 2;
    const vec3 scale(1 / sphere.radius, 1 / sphere.radius, 1 / half);
    const vec3 offset(-centre.x, -centre.y, -centre.z - middle);
    mat4 m(0);
    for (int column = 0; column < 3; ++column) {
        // glm indexes by column first, so the light's axes end up as the rows of the matrix, each
        // scaled to its half extent.
        m[column][0] = x[column] * scale.x;
        m[column][1] = y[column] * scale.y;
        m[column][2] = z[column] * scale.z;
    }
    m[3] = vec4(offset * scale, 1);
    return m;
}

}  // namespace whittle
