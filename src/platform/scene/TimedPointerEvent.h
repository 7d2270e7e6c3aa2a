#pragma once
#include <optional>
#include <string>

#include "platform/core/Input.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/LoadContext.h"

namespace whittle {

// One pointer event at a game time, written {"t": seconds, "down"|"move"|"up": [x, y]} in input
// scripts and in scene fields alike.
struct TimedPointerEvent {
    double time = 0;
    PointerEvent event;

    struct Problem {
        std::string at;  // JSON pointer below the event: "" or "/t", "/down", ...
        std::string what;
    };
    // Reads one event; what is wrong with it, and where, otherwise.
    static std::optional<Problem> Read(const json& j, TimedPointerEvent& out);
};

template <>
struct FieldCodec<TimedPointerEvent> {
    static void Read(const json& j, TimedPointerEvent& out, const LoadContext& ctx, const std::string& at) {
        if (auto problem = TimedPointerEvent::Read(j, out)) ctx.Fail(at + problem->at, problem->what);
    }
};

}  // namespace whittle
