#pragma once
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/jobs/RangeTask.h"

namespace whittle {

// Persistent worker threads that share out the chunks of one task at a time; the thread that
// runs a task takes chunks too and returns when every chunk is done and every worker that
// joined has let go of it. Joining takes no lock, so a run costs little more than its chunks.
// Idle workers spin briefly (passes come back to back within a frame) and then sleep.
class WorkerPool {
public:
    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int workerCount() const { return static_cast<int>(threads_.size()); }
    // One task at a time; the first exception of a chunk is thrown here after all chunks ran.
    void Run(const RangeTask& task);
    // True on a worker, and on the thread inside Run: a job that schedules again runs inline.
    static bool InsideTask();

private:
    void WorkerLoop();
    uint64_t WaitForTicket(uint64_t seen) const;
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
    std::atomic<bool> stopping_{false};

    std::mutex errorMutex_;
    std::exception_ptr error_;

    std::vector<std::thread> threads_;
};

}  // namespace whittle
