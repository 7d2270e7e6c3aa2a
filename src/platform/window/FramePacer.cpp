/*
 * Turns clock readings into game steps; an empty last_ marks the first frame or one after a rest,
 * which steps first_ and has no gap.
 */
#include "platform/window/FramePacer.h"

#include <algorithm>

namespace whittle {

std::optional<double> FramePacer::Next(bool shown, double now) {
    resting_ = !shown;
    if (!shown) {
        Restart();
        return std::nullopt;
    }
    realGap_ = last_ ? now - *last_ : 0;
    const bool first = !last_;
    last_ = now;
    if (first || fixed_) return first_;
    return std::clamp(realGap_, kShortest, longest_);
}

void FramePacer::Restart() {
    last_.reset();
    realGap_ = 0;
}

}  // namespace whittle
