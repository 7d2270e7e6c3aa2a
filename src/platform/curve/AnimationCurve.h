#pragma once
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace whittle {

// A float curve given by keys with tangents, evaluated as a cubic Hermite spline between
// neighbouring keys and held at the first and last value outside them.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;   // slope arriving at the key
        float outTangent = 0;  // slope leaving the key
    };

    std::vector<Key> keys;  // in increasing time

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> k) : keys(std::move(k)) {}

    // 0 for a curve without keys.
    float Evaluate(float time) const;
};

// Scene form: [{"time": t, "value": v, "inTangent": a, "outTangent": b}, ...], times increasing;
// a missing tangent is 0.
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(const json& j, AnimationCurve& out, const LoadContext& ctx, const std::string& at);
};

}  // namespace whittle
