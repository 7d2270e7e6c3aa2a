/*
 * Gathers debug lines in one shared list that grows until Clear empties it; a point is stored as
 * three crossing lines.
 */
#include "platform/render/DebugDraw.h"

namespace whittle {
namespace {
// Created on first use, so it is ready whichever code calls first.
std::vector<DebugLine>& pending() {
    static std::vector<DebugLine> lines;
    return lines;
}
}  // namespace

void DebugDraw::Line(const vec3& from, const vec3& to, const Color& color) { pending().push_back({from, to, color}); }

void DebugDraw::Point(const vec3& at, const Color& color, float size) {
    for (int axis = 0; axis < 3; ++axis) {
        vec3 d(0);
        d[axis] = size;
        Line(at - d, at + d, color);
    }
}

const std::vector<DebugLine>& DebugDraw::lines() { return pending(); }
void DebugDraw::Clear() { pending().clear(); }

}  // namespace whittle
