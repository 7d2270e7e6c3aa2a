#pragma once
#include "platform/core/Math.h"

namespace whittle {

// Screen arithmetic of the carving station, in pixels with whole-number halves.
class ScreenPoints {
public:
    static float HalfWidth();
    static float HalfHeight();
    // The pointer as a screen point at depth 0.
    static vec3 Pointer();
    // The world point `screen.z` units in front of the main camera under (screen.x, screen.y).
    static vec3 ToWorld(const vec3& screen);
};

}  // namespace whittle
