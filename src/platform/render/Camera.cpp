/*
 * Converts between world space and screen pixels for a perspective or an orthographic view. The
 * pose is read from the object's transform and the pixel size from Screen on each call, so nothing
 * here needs refreshing when either changes. ScreenPointToRay is built on ScreenToWorldPoint, and
 * WorldToScreenPoint goes the other way through the two matrices. The view settings are registered
 * as named fields at the end.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Screen.h"
#include "platform/core/World.h"

namespace whittle {
namespace {
constexpr float kDegrees = Math::kPi / 180.0f;
}  // namespace

float Camera::aspect() const {
    // A screen with no height gives a square view instead of a division by zero.
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
}

mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out, so a scaled camera object does not stretch the view.
    return glm::inverse(glm::translate(mat4(1), t.position()) * glm::mat4_cast(t.rotation()));
}

mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegrees, aspect(), nearClipPlane, farClipPlane);
}

vec3 Camera::ScreenToWorldPoint(const vec3& s) const {
    float ndcX = 2 * s.x / Screen::width() - 1, ndcY = 2 * s.y / Screen::height() - 1;
    // In perspective the view widens with depth: at 60 degrees and depth 10 half the height is 10
    // * tan(30), about 5.77. In orthographic it is the same at any depth.
    float halfHeight = orthographic ? orthographicSize : s.z * std::tan(fieldOfView * kDegrees / 2);
    vec3 local(ndcX * halfHeight * aspect(), ndcY * halfHeight, s.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

vec3 Camera::WorldToScreenPoint(const vec3& world) const {
    vec4 local = worldToCameraMatrix() * vec4(world, 1);
    vec4 clip = projectionMatrix() * local;
    // In perspective w is zero for a point in the camera's own plane, which is left undivided. The
    // returned z is the camera-space depth, not the clip depth, so the result can go back into
    // ScreenToWorldPoint.
    vec2 ndc = clip.w != 0 ? vec2(clip) / clip.w : vec2(clip);
    return vec3((ndc.x + 1) * 0.5f * Screen::width(), (ndc.y + 1) * 0.5f * Screen::height(), local.z);
}

Ray Camera::ScreenPointToRay(const vec2& screen) const {
    vec3 nearPoint = ScreenToWorldPoint(vec3(screen, nearClipPlane));
    // In perspective the direction runs between two points of the same pixel, one unit of depth
    // apart.
    vec3 direction = orthographic ? transform().forward()
                                  : glm::normalize(ScreenToWorldPoint(vec3(screen, nearClipPlane + 1)) - nearPoint);
    return Ray{nearPoint, direction};
}

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    static const Tag kMainCamera("MainCamera");
    // Cameras in object order, as a walk of the tagged objects would meet them.
    for (Camera* c : World::current().FindComponents<Camera>())
        if (c->object().tag == kMainCamera && c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace whittle

#include "platform/scene/Registry.h"

namespace whittle {
WHITTLE_COMPONENT(Camera) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
}
}  // namespace whittle
