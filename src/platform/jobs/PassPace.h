#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace whittle {

// The beat of the frames, learnt from the passes that come after an idle spell (the first of a
// frame): when the next such pass is due, and how many workers to have awake for it. The
// scheduling thread tells it about passes; sleeping workers read it to wake just before one.
class PassPace {
public:
    using Clock = std::chrono::steady_clock;

    // A pass starts; `wakeAhead` is how many sleeping workers a cold pass of its size wakes (0
    // for one run inline). The largest of a frame's passes sets how many wake ahead of the next.
    void PassStarted(Clock::time_point now, int wakeAhead);
    void PassEnded(Clock::time_point now);
    // When the next first pass of a frame is due, for a worker of this index; nothing when this
    // worker is not wanted ahead, no steady beat is known, or the time has passed.
    std::optional<Clock::time_point> NextFrameFor(int worker, Clock::time_point now) const;

private:
    static int64_t Ticks(Clock::time_point t) { return t.time_since_epoch().count(); }

    // The last few frames' lengths (0: unknown, or a pause), written by the scheduling thread
    // alone; a late frame is long, so the shortest of them is the beat.
    std::array<int64_t, 4> frames_{};
    size_t nextFrame_ = 0;
    std::atomic<int64_t> lastEnd_{0};
    // Sleeping workers read these. Each pass that runs inline writes the beat, so it lies apart
    // from the count wanted ahead, which such passes leave as it is (0) and which is all a worker
    // reads when none is wanted: its cache line then never moves between cores.
    alignas(64) std::atomic<int64_t> frameStart_{0};
    std::atomic<int64_t> period_{0};
    alignas(64) std::atomic<int> wakeAhead_{0};
};

}  // namespace whittle
