/*
 * Places points and tangents on a chain of cubic segments by share of length, not by raw curve
 * parameter. A query brings t into 0..1 with Resolve; PlaceAt then looks up the wanted length in
 * distances_, the table built by Measure, and turns it into a segment and a parameter u for
 * CubicBezier. Lengths are taken in local space and the transform comes last, so under an uneven
 * scale equal steps of t need not be equal steps in the world.
 */
#include "platform/path/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Transform.h"
#include "platform/path/internal/CubicBezier.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
// Reading the curve parameter linearly between samples puts a point on a tight S-bend 11 units
// long within 1e-4 units of its place by length; 64 samples left 1e-3.
constexpr int kSamplesPerSegment = 256;
// Nodes and weights on -1..1. The weights add up to 2, hence the factor h * 0.5 in Measure on both
// the node offset and the sum.
constexpr std::pair<float, float> kGauss[] = {
    {-0.7745966692f, 0.5555555556f}, {0, 0.8888888889f}, {0.7745966692f, 0.5555555556f}};
}  // namespace

int BezierPath::segmentCount() const {
    int n = static_cast<int>(points.size());
    if (closed) return n >= 3 ? n / 3 : 0;
    return n >= 4 ? (n - 1) / 3 : 0;
}

const vec3& BezierPath::Control(int segment, int k) const {
    size_t index = static_cast<size_t>(segment) * 3 + k;
    // A closed path's last segment ends on the first anchor.
    return index == static_cast<size_t>(segmentCount()) * 3 && closed ? points[0] : points[index];
}

float BezierPath::Resolve(float t, EndOfPathInstruction end) {
    if (!std::isfinite(t)) return 0;
    // Comes before the rules so that t = 1 stays the end under Loop instead of wrapping to 0.
    if (t >= 0 && t <= 1) return t;
    switch (end) {
        case EndOfPathInstruction::Loop: return t - std::floor(t);
        case EndOfPathInstruction::Reverse: {
            // Folds t into a period of 2 and mirrors the second half: 1.25 gives 0.75, and -0.25
            // becomes 1.75, then 0.25.
            float p = t - 2 * std::floor(t / 2);
            return p > 1 ? 2 - p : p;
        }
        case EndOfPathInstruction::Stop: break;
    }
    return Math::Clamp01(t);
}

void BezierPath::Measure() const {
    // The points are public and can change without notice, so each call compares them with the
    // copy the table was made from.
    if (measured_ && measuredPoints_ == points && measuredClosed_ == closed) return;
    measuredPoints_ = points;
    measuredClosed_ = closed;
    measured_ = true;
    distances_.assign(1, 0.0f);
    const int segments = segmentCount();
    for (int s = 0; s < segments; ++s) {
        for (int k = 0; k < kSamplesPerSegment; ++k) {
            // Three-point Gauss-Legendre of the speed over the step: exact for the curve's bends
            // far beyond what chords give.
            const float h = 1.0f / kSamplesPerSegment, mid = (k + 0.5f) * h;
            float step = 0;
            for (const auto& [x, w] : kGauss)
                step += w * glm::length(CubicBezier::Derivative(Control(s, 0), Control(s, 1), Control(s, 2),
                                                                Control(s, 3), mid + x * h * 0.5f));
            distances_.push_back(distances_.back() + step * h * 0.5f);
        }
    }
}

float BezierPath::length() const {
    Measure();
    return distances_.back();
}

BezierPath::Place BezierPath::PlaceAt(float t) const {
    Measure();
    const int samples = static_cast<int>(distances_.size()) - 1;
    const float total = distances_.back();
    // Also covers a path with no segments, whose table has no interval for the clamp below to
    // choose.
    if (total <= 0) return {0, t};
    const float wanted = t * total;
    int i = static_cast<int>(std::upper_bound(distances_.begin(), distances_.end(), wanted) - distances_.begin()) - 1;
    // t = 1 lands one past the last interval; clamped back, f becomes 1 and u = (255 + 1) / 256 =
    // 1, the end of the last segment.
    i = std::clamp(i, 0, samples - 1);
    const float span = distances_[i + 1] - distances_[i];
    const float f = span > 0 ? Math::Clamp01((wanted - distances_[i]) / span) : 0;
    const int segment = i / kSamplesPerSegment;
    return {segment, ((i % kSamplesPerSegment) + f) / kSamplesPerSegment};
}

vec3 BezierPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
    if (segmentCount() == 0) return points.empty() ? transform().position() : transform().TransformPoint(points[0]);
    Place at = PlaceAt(Resolve(t, end));
    return transform().TransformPoint(CubicBezier::Point(Control(at.segment, 0), Control(at.segment, 1),
                                                         Control(at.segment, 2), Control(at.segment, 3), at.u));
}

vec3 BezierPath::GetDirectionAtTime(float t, EndOfPathInstruction end) const {
    if (segmentCount() == 0) return transform().forward();
    Place at = PlaceAt(Resolve(t, end));
    vec3 d = CubicBezier::Derivative(Control(at.segment, 0), Control(at.segment, 1), Control(at.segment, 2),
                                     Control(at.segment, 3), at.u);
    // w = 0 keeps the object's position out of the direction. Normalising follows the matrix
    // because scale changes the length; a zero tangent, as at an end whose control sits on its
    // anchor, falls back to forward.
    vec3 world = vec3(transform().localToWorldMatrix() * vec4(d, 0));
    float l = glm::length(world);
    return l > 0 ? world / l : transform().forward();
}

WHITTLE_COMPONENT(BezierPath) {
    type.Field("points", &BezierPath::points)
        .Field("closed", &BezierPath::closed)
        .Check([](const BezierPath& path, const SceneCheck& s) {
            const size_t n = path.points.size();
            // Stricter than segmentCount, which ignores leftovers and would run an open path of 8
            // points on its first 7.
            const bool whole = path.closed ? (n >= 3 && n % 3 == 0) : (n >= 4 && n % 3 == 1);
            if (!whole)
                s.Fail("points", std::string("needs anchors and two controls per segment (") +
                                     (path.closed ? "3n points for a closed path" : "3n + 1 points") + "), found " +
                                     std::to_string(n));
        });
}

}  // namespace whittle
