/*
 * Appends one sample per call, taken from the clock, the pointer and the first active knife found.
 */
#include "StepWatch.h"

#include <limits>

#include "cutting/KnifeController.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace whittle {
namespace {
KnifeController* ActiveKnife() {
    if (!World::exists()) return nullptr;
    for (KnifeController* knife : World::current().FindComponents<KnifeController>())
        if (knife->isActiveAndEnabled()) return knife;
    return nullptr;
}
}  // namespace

void StepWatch::Record() {
    // Without a world or an active knife the step is still stored, with NaN as its height and 0 as
    // its lift.
    Step step{Time::time(), std::numeric_limits<float>::quiet_NaN(), Input::held(), 0};
    if (KnifeController* knife = ActiveKnife()) {
        step.knife = knife->transform().position().y;
        // Negative once the held pointer's y drops under that of the press point.
        if (step.held) step.lift = Input::position().y - knife->mouseFirstPosition.y;
    }
    steps_.push_back(step);
}

}  // namespace whittle
