#pragma once
#include <cmath>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace whittle {

class Texture;

// The box a decal projects through: centred on a point, its depth along the rotation's forward
// axis, its width and height on the rotation's right and up. A line sweeps the box from a start
// to an end point: a round spot (no shape) exactly, a shape in steps a quarter of its size apart.
// Coverage comes from the shape's alpha.
class DecalProjection {
public:
    // `size` is (width, height, depth); `strength` scales the coverage (opacity and pressure).
    DecalProjection(const Texture* shape, const Color& color, const vec3& size, float strength, const vec3& start,
                    const vec3& end, const quat& rotation);

    // True when it can paint nothing: a flat box, no strength, or a pose that is not a number.
    bool empty() const { return empty_; }
    // True when every point it covers takes the same colour and coverage (the round spot).
    bool uniform() const { return shape_ == nullptr; }
    const mat4& worldToDecal() const { return worldToDecal_; }
    // Decal-space box of everything the stamp can reach.
    const Bounds& region() const { return region_; }
    Bounds WorldBounds() const;
    // Coverage 0..1 at a point in decal space; `color` gets the paint there.
    float Sample(const vec3& local, Color& color) const {
        return shape_ ? SampleShape(local, color) : SampleSpot(local, color);
    }

private:
    // The round spot swept along the line, exactly: a disc once its ellipse is scaled round.
    float SampleSpot(const vec3& local, Color& color) const {
        const vec2 p(local.x * inverseHalf_.x, local.y * inverseHalf_.y);
        const float s = Math::Clamp01(glm::dot(p, sweepRound_) * inverseSweepRound2_);
        const vec2 off = p - s * sweepRound_;
        if (glm::dot(off, off) > 1 || std::abs(local.z - s * sweep_.z) > half_.z) return 0;
        color = color_;
        return spotCoverage_;
    }
    float SampleShape(const vec3& local, Color& color) const;
    float SampleBox(const vec3& local, Color& color) const;

    const Texture* shape_;
    Color color_;
    vec3 half_;
    float strength_;
    mat4 worldToDecal_, decalToWorld_;
    vec3 sweep_;   // the end point in decal space (the start is its origin)
    int samples_;  // box positions along the sweep
    vec2 inverseHalf_;
    vec2 sweepRound_;           // the sweep with the spot scaled round
    float inverseSweepRound2_;  // 0 for a point
    float spotCoverage_;
    bool empty_;
    Bounds region_;
};

}  // namespace whittle
