/*
 * Swings the object's scale up and back in an endless coroutine started on enabling.
 */
#include "flow/Pulse.h"

#include "platform/core/Object.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"

namespace whittle {

void Pulse::OnEnable() {
    rest_ = transform().localScale();
    StartSequence(PulseStream());
}

void Pulse::OnDisable() {
    // Killed before the scale is restored, so the next OnEnable reads the true rest scale and not
    // one caught in mid-breath.
    tween_.Kill();
    transform().SetLocalScale(rest_);
}

Sequence Pulse::PulseStream() {
    // A period of 1.2 gives 0.6 seconds up and 0.6 down.
    const float half = period / 2;
    while (true) {
        tween_ = Tween::Scale(transform(), rest_ * scale, half, Ease::InOutSine);
        co_await Wait(half);
        tween_ = Tween::Scale(transform(), rest_, half, Ease::InOutSine);
        co_await Wait(half);
    }
}

WHITTLE_COMPONENT(Pulse) {
    type.Field("scale", &Pulse::scale).Field("period", &Pulse::period).Check([](const Pulse& c, const SceneCheck& s) {
        s.Within(c.period, 0.1f, 60.0f, "period", "seconds per breath");
    });
}

}  // namespace whittle
