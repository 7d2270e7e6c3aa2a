/*
 * Moves its object back and forth along local z while enabled, with a particle object switched on
 * alongside. Enabling starts a sequence that sets the depth once a frame; disabling stops it and
 * restores the whole rest position.
 */
#include "carving/CarverAnimation.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"

namespace whittle {

// Taken before the first enable, so the first stroke already starts from the rest depth.
void CarverAnimation::Awake() { startPosition = transform().localPosition(); }

void CarverAnimation::OnEnable() {
    stroke = StartSequence(StrokeStream());
    particle->SetActive(true);
}

void CarverAnimation::OnDisable() {
    particle->SetActive(false);
    transform().SetLocalPosition(startPosition);
    stroke.Stop();
}

Sequence CarverAnimation::StrokeStream() {
    // Read only between strokes, so clearing it lets the current one finish its way back.
    while (active) {
        for (float t = 0; t < duration; t += Time::deltaTime()) {
            SetDepthAt(t);
            co_await EndOfFrame();
        }
        for (float t = duration; t > 0; t -= Time::deltaTime()) {
            SetDepthAt(t);
            co_await EndOfFrame();
        }
    }
}

void CarverAnimation::SetDepthAt(float t) {
    const vec3 now = transform().localPosition();
    // With duration 0.5 and backPosition.z 0.2, t = 0.25 gives 0.1 from rest; x and y keep their
    // current values.
    transform().SetLocalPosition(vec3(now.x, now.y, startPosition.z + t * (backPosition.z / duration)));
}

WHITTLE_COMPONENT(CarverAnimation) {
    type.Field("particle", &CarverAnimation::particle)
        .Field("active", &CarverAnimation::active)
        .Field("backPosition", &CarverAnimation::backPosition)
        .Field("startPosition", &CarverAnimation::startPosition)
        .Field("duration", &CarverAnimation::duration)
        .RequireReferences()
        .Check([](const CarverAnimation& a, const SceneCheck& s) {
            // At 0 neither loop would run, and the sequence would spin without ever yielding.
            if (!(a.duration > 0)) s.Fail("duration", "must be greater than 0 (the seconds of one stroke)");
        });
}

}  // namespace whittle
