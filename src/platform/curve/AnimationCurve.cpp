/*
 * Evaluates keyed curves and reads them from scene JSON. The reader requires strictly increasing
 * key times, and evaluation relies on that order for its search and its division by the span. Keys
 * set in code must keep the same order.
 */
#include "platform/curve/AnimationCurve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/scene/LoadContext.h"

namespace whittle {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave a time strictly inside the curve, so both neighbours exist. With
    // keys at 0, 1 and 3, time 1 picks the pair 1 and 3.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(after - 1);
    const Key& b = *after;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the factor span. Flat
    // keys (0, 0) and (2, 4) at time 0.5 give s = 0.25, h01 = 0.15625 and the value 0.625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

namespace {
void ReadKey(const json& j, AnimationCurve::Key& key, const LoadContext& ctx, const std::string& at) {
    if (!j.is_object()) ctx.Expected(at, "a key {\"time\", \"value\", \"inTangent\", \"outTangent\"}", j);
    for (const auto& [name, value] : j.items()) {
        float* into = name == "time"         ? &key.time
                      : name == "value"      ? &key.value
                      : name == "inTangent"  ? &key.inTangent
                      : name == "outTangent" ? &key.outTangent
                                             : nullptr;
        // Fail must not return here, as the read below dereferences into.
        if (!into) ctx.Fail(at, "unknown key field \"" + name + "\" (time, value, inTangent, outTangent)");
        FieldCodec<float>::Read(value, *into, ctx, at + "/" + name);
    }
    // Checked by presence, since a missing field would otherwise pass as its default 0.
    if (!j.contains("time") || !j.contains("value")) ctx.Fail(at, "a key needs a \"time\" and a \"value\"");
}
}  // namespace

void FieldCodec<AnimationCurve>::Read(const json& j, AnimationCurve& out, const LoadContext& ctx,
                                      const std::string& at) {
    if (!j.is_array()) ctx.Expected(at, "an array of curve keys", j);
    out.keys.assign(j.size(), {});
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string place = at + "/" + std::to_string(i);
        ReadKey(j[i], out.keys[i], ctx, place);
        // Equal times are refused too, which keeps every span above zero.
        if (i > 0 && out.keys[i].time <= out.keys[i - 1].time)
            ctx.Fail(place + "/time", "curve keys must come in increasing time");
    }
}

}  // namespace whittle
