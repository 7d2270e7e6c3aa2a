#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderFrame.h"

namespace whittle {

// Lines and points in world space for this frame only; the renderer draws them over the scene
// and forgets them.
class DebugDraw {
public:
    static void Line(const vec3& from, const vec3& to, const Color& color = Color(1, 0, 1, 1));
    // A small three-axis cross.
    static void Point(const vec3& at, const Color& color = Color(1, 0, 1, 1), float size = 0.05f);
    static const std::vector<DebugLine>& lines();
    static void Clear();
};

}  // namespace whittle
