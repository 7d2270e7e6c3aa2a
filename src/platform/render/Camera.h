#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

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
};

}  // namespace whittle
