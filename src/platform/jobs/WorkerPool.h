#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/jobs/PassPace.h"
#include "platform/jobs/RangeTask.h"

namespace whittle {

// Persistent worker threads that share out the chunks of one task at a time; the thread that
// runs a task takes chunks too and returns when every chunk is done and every worker that
// joined has let go of it. Joining takes no lock, so a run costs little more than its chunks.
// A task is offered to its first `helpers` workers only. Idle workers spin briefly on their own
// slot (passes come back to back within a frame) and then sleep; sleeping helpers are woken as
// a tree, each woken worker waking two more, so the runner makes one wake call at most. The
// workers a frame's first pass woke wake themselves just before the next frame's is due, by
// the beat of the frames (PassPace), and spin for it: a wake from the runner comes late.
class WorkerPool {
public:
    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int workerCount() const { return static_cast<int>(threads_.size()); }
    // One task at a time, offered to workers [0, helpers); the first exception of a chunk is
    // thrown here after all chunks ran. `wakeAhead`: how many workers to have awake when the next
    // frame's first pass is due, should this be the first of its frame.
    void Run(const RangeTask& task, int helpers, int wakeAhead);
    // How many of the first `wanted` workers are awake (spinning or busy), counted from the first.
    int AwakeHelpers(int wanted) const;
    // True on a worker, and on the thread inside Run: a job that schedules again runs inline.
    static bool InsideTask();
    // The scheduling thread ran a pass alone: it keeps the frames' beat, and wakes nobody ahead.
    void RanInline(PassPace::Clock::time_point started);

private:
    // 32 bits, so a sleeping worker waits on its own word and a wake reaches it alone.
    struct alignas(64) Slot {
        std::atomic<uint32_t> offers{0};  // rises each time a task is offered to this worker
        std::atomic<bool> asleep{false};
        std::mutex sleep;  // held to check for an offer before sleeping and to wake, so no wake is lost
        std::condition_variable woken;
    };
    using Clock = PassPace::Clock;

    void WorkerLoop(int index);
    uint32_t WaitForOffer(int index, uint32_t seen);
    // The new offer count if one comes in time; `until` nothing sleeps for as long as it takes.
    static std::optional<uint32_t> SpinUntil(const Slot& slot, uint32_t seen, Clock::time_point until);
    static std::optional<uint32_t> SleepUntil(Slot& slot, uint32_t seen, std::optional<Clock::time_point> until);
    void Wake(int index);
    bool Join(uint64_t ticket, RangeTask& task);
    void Leave();
    void RunChunks(const RangeTask& task);
    static void WaitFor(const std::atomic<int>& counter, int value);

    // Task number times two, plus one while workers may join it. A worker counts itself in
    // joinedWorkers_ and then checks the ticket again; the runner closes the ticket and then
    // waits for the count to fall to zero, so neither misses the other.
    alignas(64) std::atomic<uint64_t> ticket_{0};
    alignas(64) std::atomic<int> joinedWorkers_{0};
    // Reset only while the ticket is closed and nobody has joined.
    alignas(64) std::atomic<int> nextChunk_{0};
    alignas(64) std::atomic<int> chunksDone_{0};
    // The task, written only while the ticket is closed and nobody has joined.
    std::atomic<RangeTask::RangeFunction> run_{nullptr};
    std::atomic<const void*> job_{nullptr};
    std::atomic<int> count_{0};
    std::atomic<int> chunkSize_{1};
    std::atomic<int> helpers_{0};
    std::atomic<bool> stopping_{false};

    // Apart from the task's fields, which joining workers read: a pass run inline writes the pace.
    alignas(64) PassPace pace_;

    std::mutex errorMutex_;
    std::exception_ptr error_;

    std::unique_ptr<Slot[]> slots_;
    std::vector<std::thread> threads_;
};

}  // namespace whittle
