#pragma once
#include <string>
#include <vector>

#include "flow/PartManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/TimedPointerEvent.h"

namespace whittle {

// How the built-in player plays one level part: the pointer events, timed from the part's
// activation, and how long the part takes when played so. The scene's script writes it.
class AutoplayScript : public Component {
public:
    Ref<PartManager> part;
    std::string station;                    // names the part in shots and messages: "lathe"
    double length = 0;                      // game seconds from activation to the part's end
    std::vector<TimedPointerEvent> events;  // in time order
};

}  // namespace whittle
