/*
 * Steps the live tweens once per Advance: check the target, add the time, apply the eased value,
 * run the completion. The list holds shared ownership of each state, and finished ones leave it
 * after the loop.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace whittle {

std::shared_ptr<TweenState> TweenRunner::Add(TweenState state) {
    tweens_.push_back(std::make_shared<TweenState>(std::move(state)));
    return tweens_.back();
}

void TweenRunner::Advance(double deltaTime) {
    // Tweens started by a completion wait for the next frame.
    auto running = tweens_;
    // Walking a copy keeps the iteration valid when a callback calls Add.
    for (auto& t : running) {
        if (t->finished) continue;
        if (t->targetLife.expired()) {
            t->finished = true;  // the target is gone: end quietly
            continue;
        }
        t->elapsed += deltaTime;
        // A zero duration is done at its first step, so the division is not reached with it.
        bool done = t->elapsed >= t->duration - Time::kTolerance;
        float share = done ? 1.0f : static_cast<float>(t->elapsed / t->duration);
        t->apply(Easing::Evaluate(t->ease, share));
        if (done) {
            // Set before the callback, so the completion already sees an ended tween.
            t->finished = true;
            if (t->onComplete) t->onComplete();
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

}  // namespace whittle
