#include "platform/jobs/JobSystem.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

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

std::mutex& PoolMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<WorkerPool>& Pool() {
    static std::unique_ptr<WorkerPool> pool;
    return pool;
}

int CoreCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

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

void JobSystem::RunRanges(int count, int batch, const void* job, RangeTask::RangeFunction run, bool rangeKernel) {
    if (count <= 0) return;
    batch = std::max(1, batch);
    if (WorkerPool::InsideTask()) {
        run(job, 0, count);
        return;
    }
    std::unique_lock lock(PoolMutex());
    WorkerPool& pool = PoolLocked();
    const int threads = pool.workerCount() + 1;
    if (threads == 1 || count <= batch) {
        lock.unlock();
        run(job, 0, count);
        return;
    }
    pool.Run({run, job, count, ChunkSize(count, batch, threads, rangeKernel ? kRangeKernels : kIndexJobs)});
}

}  // namespace whittle
