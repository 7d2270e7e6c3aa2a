/*
 * Learns the frame beat from pass timings and predicts when a worker should be up for the next
 * frame. A pass starting at least kFrameGap after the last one ended opens a frame and refreshes
 * the beat; a closer one can only raise the wake-ahead count. NextFrameFor then adds the beat to
 * the latest frame's start.
 */
#include "platform/jobs/PassPace.h"

namespace whittle {
namespace {
using namespace std::chrono_literals;

// Passes of one frame follow each other closer than this; frames come no slower than kSlowest.
constexpr PassPace::Clock::duration kFrameGap = 2ms;
constexpr PassPace::Clock::duration kSlowest = 100ms;
}  // namespace

void PassPace::PassStarted(Clock::time_point now, int wakeAhead) {
    const int64_t at = Ticks(now), gap = at - lastEnd_.load(std::memory_order_relaxed);
    if (gap < kFrameGap.count()) {
        // A frame's largest pass decides how many wake ahead of the next one.
        if (wakeAhead > wakeAhead_.load(std::memory_order_relaxed))
            wakeAhead_.store(wakeAhead, std::memory_order_relaxed);
        return;
    }
    const int64_t previous = frameStart_.load(std::memory_order_relaxed);
    const int64_t length = previous > 0 ? at - previous : 0;
    // The ring keeps the last four lengths, and a pause is stored as 0 so that it cannot pass for
    // a beat. Lengths of 16, 17, 33 and 0 ms give a beat of 16 ms.
    frames_[nextFrame_++ % frames_.size()] = length < kSlowest.count() ? length : 0;
    int64_t beat = 0;  // none known
    for (int64_t frame : frames_)
        if (frame > 0 && (beat == 0 || frame < beat)) beat = frame;
    period_.store(beat, std::memory_order_relaxed);
    frameStart_.store(at, std::memory_order_relaxed);
    if (wakeAhead_.load(std::memory_order_relaxed) != wakeAhead) wakeAhead_.store(wakeAhead, std::memory_order_relaxed);
}

void PassPace::PassEnded(Clock::time_point now) { lastEnd_.store(Ticks(now), std::memory_order_relaxed); }

std::optional<PassPace::Clock::time_point> PassPace::NextFrameFor(int worker, Clock::time_point now) const {
    if (worker >= wakeAhead_.load(std::memory_order_relaxed)) return std::nullopt;
    const int64_t period = period_.load(std::memory_order_relaxed);
    if (period <= 0) return std::nullopt;
    const Clock::time_point due{Clock::duration(frameStart_.load(std::memory_order_relaxed) + period)};
    if (due <= now) return std::nullopt;
    return due;
}

}  // namespace whittle
