#pragma once
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace whittle {

// Raised by a slice with its two pieces: first the one opposite the plane's normal, then the one
// the normal points to.
using SlicedEvent = Event<const std::vector<Ref<Object>>&>;

}  // namespace whittle
