#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Ray.h"

namespace whittle {

// A camera as data: its pose is its object's transform.
class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.53f, 0.74f, 0.86f, 1};

    // The enabled camera tagged "MainCamera".
    static Camera* main();

    // Screen pixels have their origin at the bottom left; depth is the distance along the
    // camera's forward axis, in either projection. The aspect comes from the Screen.
    vec3 ScreenToWorldPoint(const vec3& screenXYAndDepth) const;
    vec3 WorldToScreenPoint(const vec3& world) const;
    // Starts on the near plane, through the screen point.
    Ray ScreenPointToRay(const vec2& screen) const;

    float aspect() const;
    // Camera space keeps the world's hand: +x right, +y up, +z forward.
    mat4 worldToCameraMatrix() const;
    // Camera space to clip space (OpenGL depth range -1..1).
    mat4 projectionMatrix() const;
};

}  // namespace whittle
