/*
 * Animates a row of pips toward the grater manager's count, read afresh every frame, so no event
 * has to reach this component.
 */
#include "grating/GratingPips.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

namespace whittle {

void GratingPips::Update() {
    // A fill time of 0 or less fills a pip in one step and avoids the division. At 0.25 seconds, a
    // frame of 0.05 adds 0.2, so a pip takes five frames.
    const float step = fillTime > 0 ? float(Time::deltaTime()) / fillTime : 1;
    for (size_t i = 0; i < pips.size(); ++i) {
        float& fill = pips[i]->fillAmount;
        const float target = Filled(int(i));
        // Filling is gradual and capped at the target; emptying is immediate.
        fill = target > fill ? std::min(target, fill + step) : target;
    }
}

float GratingPips::Filled(int pip) const { return pip < manager->objecti ? 1.0f : 0.0f; }

WHITTLE_COMPONENT(GratingPips) {
    type.Field("manager", &GratingPips::manager)
        .Field("pips", &GratingPips::pips)
        .Field("fillTime", &GratingPips::fillTime)
        .RequireReferences();
}

}  // namespace whittle
