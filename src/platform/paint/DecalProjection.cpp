/*
 * Works out how strongly, and in what colour, a decal box or a swept line of boxes paints a point.
 * The constructor does the pose and sweep arithmetic once, in decal space, where the start point
 * is the origin; the const sampling methods then only read those values. A shaped stamp goes
 * through SampleShape, which picks the boxes near the point, to SampleBox, which reads the shape
 * bilinearly. Callers carry points through worldToDecal first.
 */
#include "platform/paint/DecalProjection.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Texture.h"

namespace whittle {
namespace {
// Boxes along a line sit a quarter of the decal's smaller side apart, close enough to look solid.
constexpr float kSweepSpacing = 0.25f;

bool Finite(const vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Texel centres sit at half steps: with width 4, u = 0.5 gives x = 1.5, an even mix of columns 1
// and 2. At u = 0 the left column asked for is -1, so GetPixel decides what lies past the border.
Color Bilinear(const Texture& t, float u, float v) {
    float x = u * t.width() - 0.5f, y = v * t.height() - 0.5f;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    Color bottom = glm::mix(t.GetPixel(x0, y0), t.GetPixel(x0 + 1, y0), fx);
    Color top = glm::mix(t.GetPixel(x0, y0 + 1), t.GetPixel(x0 + 1, y0 + 1), fx);
    return glm::mix(bottom, top, fy);
}
}  // namespace

DecalProjection::DecalProjection(const Texture* shape, const Color& color, const vec3& size, float strength,
                                 const vec3& start, const vec3& end, const quat& rotation)
    : shape_(shape),
      color_(vec3(color), Math::Clamp01(color.w)),
      half_(glm::abs(size) * 0.5f),
      strength_(std::clamp(strength, 0.0f, 1.0f)) {
    const bool finite = Finite(start) && Finite(end) && Finite(size) &&
                        Finite(vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w) &&
                        glm::length(rotation) > 1e-6f;
    // The identity stands in for an unusable pose, so the inverse stays finite.
    decalToWorld_ = finite ? glm::translate(mat4(1), start) * glm::mat4_cast(glm::normalize(rotation)) : mat4(1);
    worldToDecal_ = glm::inverse(decalToWorld_);
    sweep_ = vec3(worldToDecal_ * vec4(end, 1));
    float spacing = std::max(kSweepSpacing * std::min(half_.x, half_.y) * 2.0f, 1e-6f);
    float length = glm::length(sweep_);
    // For a 2 by 2 decal the spacing is 0.5, so a sweep of 1.2 gets 4 boxes, 0.4 apart.
    samples_ = length > 0 ? static_cast<int>(std::ceil(length / spacing)) + 1 : 1;
    // A box flat in width or height covers nothing.
    inverseHalf_ = vec2(half_.x > 0 ? 1 / half_.x : 0, half_.y > 0 ? 1 / half_.y : 0);
    sweepRound_ = vec2(sweep_) * inverseHalf_;
    const float sweepRound2 = glm::dot(sweepRound_, sweepRound_);
    inverseSweepRound2_ = sweepRound2 > 0 ? 1 / sweepRound2 : 0;
    spotCoverage_ = half_.x > 0 && half_.y > 0 && half_.z > 0 ? strength_ * color_.w : 0;
    // The negated test also catches a NaN strength, which passes through the clamp.
    empty_ = !finite || !(strength_ > 0) || spotCoverage_ <= 0;
    region_ = Bounds::FromMinMax(glm::min(vec3(0), sweep_) - half_, glm::max(vec3(0), sweep_) + half_);
}

Bounds DecalProjection::WorldBounds() const { return region_.Transformed(decalToWorld_); }

float DecalProjection::SampleBox(const vec3& local, Color& color) const {
    if (std::abs(local.x) > half_.x || std::abs(local.y) > half_.y || std::abs(local.z) > half_.z) return 0;
    float u = half_.x > 0 ? local.x / (2 * half_.x) + 0.5f : 0.5f;
    float v = half_.y > 0 ? local.y / (2 * half_.y) + 0.5f : 0.5f;
    Color texel = Bilinear(*shape_, u, v);
    color = Color(vec3(color_) * vec3(texel), 1);
    return strength_ * color_.w * texel.w;
}

float DecalProjection::SampleShape(const vec3& local, Color& color) const {
    // Beyond this return the sweep has length and samples_ is at least 2, so no division below is
    // by zero.
    if (samples_ == 1) return SampleBox(local, color);
    // Only the boxes whose centres lie within the box's reach of this point can cover it.
    float length2 = glm::dot(sweep_, sweep_);
    // Both values are in box steps: with half width 1 and a sweep of 10 along x there are 21
    // boxes, and a point at x = 5 gives along 10 and reach 2, so boxes 8 to 12 are tried.
    float along = glm::dot(local, sweep_) / length2 * (samples_ - 1);
    const vec3 direction = glm::abs(sweep_);
    float reach = glm::dot(direction, half_) / length2 * (samples_ - 1);
    int first = std::max(0, static_cast<int>(std::floor(along - reach)));
    int last = std::min(samples_ - 1, static_cast<int>(std::ceil(along + reach)));
    float best = 0;
    for (int k = first; k <= last; ++k) {
        Color c;
        float coverage = SampleBox(local - sweep_ * (static_cast<float>(k) / (samples_ - 1)), c);
        if (coverage > best) {
            best = coverage;
            color = c;
        }
    }
    return best;
}

}  // namespace whittle
