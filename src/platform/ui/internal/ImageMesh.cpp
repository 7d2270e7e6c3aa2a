#include "platform/ui/internal/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace whittle {
namespace {
using Triangles = std::vector<OverlayVertex>;

// Vertices are placed by their UV, which runs 0 to 1 across the rectangle.
OverlayVertex At(const ScreenRect& rect, const vec2& uv, const Color& color) {
    return {rect.min + rect.size() * uv, uv, color};
}

void AddQuad(Triangles& out, const ScreenRect& rect, const vec2& uvMin, const vec2& uvMax, const Color& color) {
    OverlayVertex a = At(rect, uvMin, color), b = At(rect, {uvMax.x, uvMin.y}, color);
    OverlayVertex c = At(rect, uvMax, color), d = At(rect, {uvMin.x, uvMax.y}, color);
    out.insert(out.end(), {a, b, c, a, c, d});
}

// The point of the unit square's edge in the direction `turn` (0 to 1, clockwise from the top).
vec2 EdgePoint(float turn) {
    float angle = turn * 2 * Math::kPi;
    vec2 dir(std::sin(angle), std::cos(angle));
    return vec2(0.5f) + dir * (0.5f / std::max(std::abs(dir.x), std::abs(dir.y)));
}

// A fan from the centre through the square's corners, so every edge piece is a straight line.
void AddPie(Triangles& out, const ScreenRect& rect, float amount, const Color& color) {
    static constexpr float kCorners[] = {0.125f, 0.375f, 0.625f, 0.875f};
    std::vector<vec2> rim{{0.5f, 1.0f}};
    for (float corner : kCorners)
        if (corner < amount) rim.push_back(EdgePoint(corner));
    rim.push_back(amount >= 1 ? vec2(0.5f, 1.0f) : EdgePoint(amount));
    OverlayVertex centre = At(rect, vec2(0.5f), color);
    // Counter-clockwise on screen, like every other overlay quad.
    for (size_t i = 0; i + 1 < rim.size(); ++i)
        out.insert(out.end(), {centre, At(rect, rim[i + 1], color), At(rect, rim[i], color)});
}
}  // namespace

std::vector<OverlayVertex> ImageMesh::Build(const ScreenRect& rect, FillMethod method, float fillAmount,
                                            const Color& color) {
    Triangles out;
    float amount = method == FillMethod::None ? 1.0f : Math::Clamp01(fillAmount);
    if (!(amount > 0)) return out;  // a NaN from a script draws nothing, like 0
    switch (method) {
        case FillMethod::None: AddQuad(out, rect, {0, 0}, {1, 1}, color); break;
        case FillMethod::Horizontal: AddQuad(out, rect, {0, 0}, {amount, 1}, color); break;
        case FillMethod::Vertical: AddQuad(out, rect, {0, 0}, {1, amount}, color); break;
        case FillMethod::Radial: AddPie(out, rect, amount, color); break;
    }
    return out;
}

}  // namespace whittle
