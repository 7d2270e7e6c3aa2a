/*
 * Reads one timed pointer event from JSON, returning the first problem found with its place, or
 * nothing on success; the FieldCodec turns such a problem into a load error.
 */
#include "platform/scene/TimedPointerEvent.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace whittle {
namespace {
// 1e39 is a valid double but beyond the largest float, so the later get<float> could not hold it.
bool FitsAFloat(const json& number) {
    return number.is_number() && std::abs(number.get<double>()) <= std::numeric_limits<float>::max();
}
}  // namespace

// out may be partly written when a problem is returned.
std::optional<TimedPointerEvent::Problem> TimedPointerEvent::Read(const json& j, TimedPointerEvent& out) {
    if (!j.is_object()) return Problem{"", "expected {\"t\": seconds, \"down\"|\"move\"|\"up\": [x, y]}"};
    if (!j.contains("t") || !j["t"].is_number() || j["t"].get<double>() < 0)
        return Problem{"/t", "expected a game time of 0 or more seconds"};
    out.time = j["t"].get<double>();
    int actions = 0;
    for (const auto& [key, value] : j.items()) {
        if (key == "t") continue;
        if (key == "down") out.event.action = PointerAction::Down;
        else if (key == "move") out.event.action = PointerAction::Move;
        else if (key == "up") out.event.action = PointerAction::Up;
        else return Problem{"/" + key, "unknown key '" + key + "'"};
        if (!value.is_array() || value.size() != 2 || !FitsAFloat(value[0]) || !FitsAFloat(value[1]))
            return Problem{"/" + key, "expected a screen point [x, y] in pixels"};
        out.event.position = vec2(value[0].get<float>(), value[1].get<float>());
        ++actions;
    }
    // An event with no action counts 0, one with both "down" and "up" counts 2; both are refused.
    if (actions != 1) return Problem{"", "expected exactly one of \"down\", \"move\" and \"up\""};
    return std::nullopt;
}

}  // namespace whittle
