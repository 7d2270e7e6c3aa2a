#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/path/EndOfPathInstruction.h"

namespace whittle {

// A path of cubic Bezier segments through the object's local space, parameterised evenly by
// length: t = 0 is the first anchor, t = 1 the last, t = 0.5 half the length along.
class BezierPath : public Component {
public:
    // Anchor, control, control, anchor, control, control, anchor, ...: 3n + 1 points for n
    // segments, or 3n when `closed` (the last segment runs back to the first anchor).
    std::vector<vec3> points;
    bool closed = false;

    vec3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Unit tangent in the direction of growing t.
    vec3 GetDirectionAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // In the object's local units.
    float length() const;
    int segmentCount() const;
    // The parameter in 0..1 that t stands for under a rule.
    static float Resolve(float t, EndOfPathInstruction end);

private:
    struct Place {
        int segment;
        float u;
    };
    void Measure() const;
    Place PlaceAt(float t) const;
    const vec3& Control(int segment, int k) const;

    // Lengths along the path at evenly spaced curve parameters, remeasured when the points change.
    mutable std::vector<vec3> measuredPoints_;
    mutable bool measuredClosed_ = false;
    mutable bool measured_ = false;
    mutable std::vector<float> distances_;
};

}  // namespace whittle
