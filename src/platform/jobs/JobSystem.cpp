#include "platform/jobs/JobSystem.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include <sched.h>

#include "platform/jobs/WorkerPool.h"

namespace whittle {
namespace {

// Enough chunks per thread to even out indices of unequal cost, and no chunk so long that
// a run of costly indices (the smoothing brush's band) holds up the end of the run. A range
// kernel's indices cost a nanosecond or two each, so it gets fewer, longer chunks: every chunk
// is one claim on a counter all threads share, and those claims are what a short pass spends.
struct Chunking {
    int perThread;
    int longest;
};
constexpr Chunking kIndexJobs{8, 512};
constexpr Chunking kRangeKernels{6, 2048};
// Parts are long and few, one a claim; many parts (a mesh's runs of triangles) are claimed a
// few at a time, or their claims would cost as much as their work.
constexpr Chunking kParts{8, 1 << 20};

std::mutex& PoolMutex() {
    static std::mutex mutex;
    return mutex;
}

std::atomic<int>& CoresOnLoan() {
    static std::atomic<int> lent{0};
    return lent;
}

std::unique_ptr<WorkerPool>& Pool() {
    static std::unique_ptr<WorkerPool> pool;
    return pool;
}

// The cost rule for short passes. Work is counted in units of about one range-kernel index
// (a nanosecond or two); an index job's index, a call of its own, counts as kIndexJobUnits.
// A pass gets one thread per kUnitsPerThread units, so no thread's share is shorter than its
// cost of joining. Besides the workers that are awake, a pass wakes one sleeping worker per
// kWakeUnits, a share long enough to outlast a wake-up; a woken worker that is late or loses
// its core holds up the whole pass, so a cold pass wakes few, and back-to-back passes wake
// more as they go. The workers that the first pass of a frame woke this way wake themselves
// just before the next frame's first pass is due and spin for it (WorkerPool, PassPace), so a
// steady frame's large pass finds them awake. A pass too short for any of this runs inline.
constexpr int64_t kIndexJobUnits = 8;
constexpr int64_t kUnitsPerThread = 4096;
constexpr int64_t kWakeUnits = 128 * 1024;

int CoreCount() {
#ifndef __EMSCRIPTEN__  // a page has no CPU set; its worker pool caps the count instead
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Workers besides the caller that a pass of `units` gets, by the cost rule, from those whose
// cores are not lent out.
int HelpersFor(int64_t units, const WorkerPool& pool) {
    const int workers = std::max(0, pool.workerCount() - CoresOnLoan().load(std::memory_order_relaxed));
    const int64_t threads = std::clamp<int64_t>(units / kUnitsPerThread, 1, workers + 1);
    const int wanted = static_cast<int>(threads) - 1;
    const int woken = static_cast<int>(units / kWakeUnits);
    return std::min(wanted, pool.AwakeHelpers(wanted) + woken);
}

#ifdef __EMSCRIPTEN__
// A page's threads come from the pool made before main starts: one more would never start.
#ifdef WHITTLE_WEB_POOL
constexpr int kMostWorkers = WHITTLE_WEB_POOL;
#else
constexpr int kMostWorkers = 0;
#endif
int Workers(int wanted) { return std::clamp(wanted, 0, kMostWorkers); }
#else
int Workers(int wanted) { return wanted; }
#endif

WorkerPool& PoolLocked() {
    std::unique_ptr<WorkerPool>& pool = Pool();
    if (!pool) pool = std::make_unique<WorkerPool>(Workers(CoreCount() - 1));
    return *pool;
}

int ChunkSize(int count, int batch, int threads, Chunking chunking) {
    const int chunks = threads * chunking.perThread;
    const int target = std::min(chunking.longest, (count + chunks - 1) / chunks);
    const int batches = std::max(1, (target + batch - 1) / batch);
    return batches * batch;
}

}  // namespace

int JobSystem::ThreadCount() {
    // A run from inside a job runs inline; the pool's lock is held by the run outside it.
    if (WorkerPool::InsideTask()) return 1;
    std::lock_guard lock(PoolMutex());
    return PoolLocked().workerCount() + 1;
}

void JobSystem::SetThreadCount(int threads) {
    std::lock_guard lock(PoolMutex());
    const int workers = Workers((threads <= 0 ? CoreCount() : threads) - 1);
    std::unique_ptr<WorkerPool>& pool = Pool();
    if (pool && pool->workerCount() == workers) return;
    pool.reset();
    pool = std::make_unique<WorkerPool>(workers);
}

JobSystem::CoreLoan::CoreLoan() { CoresOnLoan().fetch_add(1, std::memory_order_relaxed); }

void JobSystem::CoreLoan::End() {
    if (std::exchange(held_, false)) CoresOnLoan().fetch_sub(1, std::memory_order_relaxed);
}

int JobSystem::CoresLent() { return CoresOnLoan().load(std::memory_order_relaxed); }

int JobSystem::FreeThreadCount() { return std::max(1, ThreadCount() - CoresLent()); }

void JobSystem::RunRanges(int count, int batch, const void* job, RangeTask::RangeFunction run, bool rangeKernel) {
    if (count <= 0) return;
    batch = std::max(1, batch);
    const int64_t units = count <= batch ? 0 : static_cast<int64_t>(count) * (rangeKernel ? 1 : kIndexJobUnits);
    Schedule(count, units, batch, rangeKernel ? Chunks::RangeKernel : Chunks::IndexJob, job, run);
}

void JobSystem::RunParts(int count, int64_t units, const void* job, RangeTask::RangeFunction run) {
    if (count <= 0) return;
    if (count == 1) {
        run(job, 0, 1);
        return;
    }
    Schedule(count, std::max<int64_t>(units, 0), 1, Chunks::Parts, job, run);
}

void JobSystem::Schedule(int count, int64_t units, int batch, Chunks chunks, const void* job,
                         RangeTask::RangeFunction run) {
    if (WorkerPool::InsideTask()) {
        run(job, 0, count);
        return;
    }
    std::unique_lock lock(PoolMutex());
    WorkerPool& pool = PoolLocked();
    const int helpers = units <= 0 ? 0 : std::min(HelpersFor(units, pool), count - 1);
    if (helpers <= 0) {
        lock.unlock();
        const auto started = std::chrono::steady_clock::now();
        run(job, 0, count);
        // So the workers that an earlier frame's passes woke ahead stay asleep for these.
        pool.RanInline(started);
        return;
    }
    const int threads = helpers + 1;
    const int wakeAhead = static_cast<int>(std::min<int64_t>(units / kWakeUnits, helpers));
    const Chunking chunking = chunks == Chunks::Parts         ? kParts
                              : chunks == Chunks::RangeKernel ? kRangeKernels
                                                              : kIndexJobs;
    const int chunkSize = ChunkSize(count, batch, threads, chunking);
    pool.Run({run, job, count, chunkSize}, helpers, wakeAhead);
}

}  // namespace whittle
