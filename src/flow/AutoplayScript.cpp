/*
 * Registers the script's fields and checks its timing. Autoplayer walks the events with one index
 * and stops at the first that is not due, so an event out of order would hold up or delay others.
 */
#include "flow/AutoplayScript.h"

#include "platform/scene/Registry.h"

namespace whittle {

WHITTLE_COMPONENT(AutoplayScript) {
    type.Field("part", &AutoplayScript::part)
        .Field("station", &AutoplayScript::station)
        .Field("length", &AutoplayScript::length)
        .Field("events", &AutoplayScript::events)
        .RequireReferences()
        .Check([](const AutoplayScript& a, const SceneCheck& s) {
            if (a.length < 0) s.Fail("length", "needs 0 or more seconds");
            // Equal times pass. Times of 1, 3 and 2 fail at events/2/t, the later of the pair.
            for (size_t i = 1; i < a.events.size(); ++i)
                if (a.events[i].time < a.events[i - 1].time)
                    s.Fail("events/" + std::to_string(i) + "/t", "comes before the event ahead of it");
        });
}

}  // namespace whittle
