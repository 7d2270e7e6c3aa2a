/*
 * Waits `time` seconds in a coroutine started on enabling, then switches its own object off.
 */
#include "flow/ParticleDeactivator.h"

#include "platform/core/Object.h"
#include "platform/scene/Registry.h"

namespace whittle {

Sequence ParticleDeactivator::Deactivate() {
    co_await Wait(time);
    object().SetActive(false);
}

WHITTLE_COMPONENT(ParticleDeactivator) { type.Field("time", &ParticleDeactivator::time); }

}  // namespace whittle
