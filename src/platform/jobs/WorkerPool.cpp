/*
 * Shares one task's chunks between the calling thread and the helpers offered to it. Run publishes
 * the task under a new open ticket, raises each helper's offer count and wakes worker 0, which
 * passes the wake on. Workers and runner then draw chunks from one counter until it runs out. Run
 * returns only after every chunk is counted done, the ticket is closed and the joined workers have
 * left, because the next run rewrites the same fields.
 */
#include "platform/jobs/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace whittle {
namespace {

constexpr auto kSpinTime = std::chrono::microseconds(200);
// A timed sleep ends some 100 us late, and frames come a little early or late: a worker waking
// ahead sets its alarm this long before the frame's first pass is due, and spins until this
// long after it.
constexpr auto kWakeLead = std::chrono::microseconds(300);
constexpr auto kWaitPast = std::chrono::microseconds(500);
constexpr uint64_t kOpen = 1;

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

thread_local bool insideTask = false;

struct InsideTaskScope {
    InsideTaskScope() { insideTask = true; }
    ~InsideTaskScope() { insideTask = false; }
};

}  // namespace

WorkerPool::WorkerPool(int workers) : slots_(std::make_unique<Slot[]>(static_cast<size_t>(std::max(workers, 0)))) {
    threads_.reserve(static_cast<size_t>(workers));
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this, i] { WorkerLoop(i); });
}

WorkerPool::~WorkerPool() {
    stopping_.store(true);
    for (int i = 0; i < workerCount(); ++i) {
        // The offer comes after stopping_ is set, so a worker roused by it sees the stop and
        // returns instead of looking for a task.
        slots_[i].offers.fetch_add(1);
        std::lock_guard lock(slots_[i].sleep);
        slots_[i].woken.notify_one();
    }
    for (std::thread& t : threads_) t.join();
}

// Stops at the first sleeper: with workers 0 and 2 awake and 1 asleep the answer is 1.
int WorkerPool::AwakeHelpers(int wanted) const {
    int awake = 0;
    while (awake < std::min(wanted, workerCount()) && !slots_[awake].asleep.load(std::memory_order_relaxed)) ++awake;
    return awake;
}

bool WorkerPool::InsideTask() { return insideTask; }

void WorkerPool::RanInline(Clock::time_point started) {
    pace_.PassStarted(started, 0);
    pace_.PassEnded(Clock::now());
}

void WorkerPool::Run(const RangeTask& task, int helpers, int wakeAhead) {
    InsideTaskScope inside;
    pace_.PassStarted(Clock::now(), wakeAhead);
    helpers = std::clamp(helpers, 0, workerCount());
    helpers_.store(helpers, std::memory_order_relaxed);
    run_.store(task.run, std::memory_order_relaxed);
    job_.store(task.job, std::memory_order_relaxed);
    count_.store(task.count, std::memory_order_relaxed);
    chunkSize_.store(task.chunkSize, std::memory_order_relaxed);
    nextChunk_.store(0, std::memory_order_relaxed);
    chunksDone_.store(0, std::memory_order_relaxed);
    // Each run moves to a fresh even number: from 0 the ticket becomes 2, opens as 3 and closes as
    // 2 again; the next run opens as 5. A worker still holding 3 can therefore never join the
    // later task.
    const uint64_t closed = (ticket_.load(std::memory_order_relaxed) | kOpen) + 1;
    ticket_.store(closed | kOpen);
    // Every offer is raised before the single wake, so a helper reached later through the tree
    // already finds its own.
    for (int i = 0; i < helpers; ++i) slots_[i].offers.fetch_add(1);
    if (helpers > 0) Wake(0);

    RunChunks(task);
    WaitFor(chunksDone_, task.chunkCount());
    // Closing comes before the wait for joined workers, or new ones could keep entering. A worker
    // that found no chunk left may still be about to touch nextChunk_, and resetting that under it
    // would let it run a chunk of the next task with the old record.
    ticket_.store(closed);
    WaitFor(joinedWorkers_, 0);
    pace_.PassEnded(Clock::now());

    std::exception_ptr error;
    {
        std::lock_guard lock(errorMutex_);
        error = std::exchange(error_, nullptr);
    }
    if (error) std::rethrow_exception(error);
}

void WorkerPool::Wake(int index) {
    // Seen asleep after the offer was made: it waits, or its wait sees the new offer.
    if (index >= workerCount() || !slots_[index].asleep.load()) return;
    std::lock_guard lock(slots_[index].sleep);
    slots_[index].woken.notify_one();
}

void WorkerPool::WorkerLoop(int index) {
    insideTask = true;
    uint32_t seen = 0;
    while (true) {
        seen = WaitForOffer(index, seen);
        if (stopping_.load()) return;
        const int helpers = helpers_.load(std::memory_order_relaxed);
        // With 4 helpers, worker 0 wakes 1 and 2, and worker 1 wakes 3. This precedes joining, so
        // the wake spreads even if this worker comes too late for a chunk.
        for (int child : {2 * index + 1, 2 * index + 2})
            if (child < helpers) Wake(child);
        RangeTask task;
        if (!Join(ticket_.load(std::memory_order_acquire), task)) continue;
        RunChunks(task);
        Leave();
    }
}

bool WorkerPool::Join(uint64_t ticket, RangeTask& task) {
    if (!(ticket & kOpen)) return false;
    joinedWorkers_.fetch_add(1);
    // The count goes up before this second look, both sequentially consistent: either the runner
    // sees the count and waits, or the closed ticket is seen here. Only after it passes are the
    // task's fields safe from rewriting.
    if (ticket_.load() != ticket) {
        Leave();
        return false;
    }
    task = {run_.load(std::memory_order_relaxed), job_.load(std::memory_order_relaxed),
            count_.load(std::memory_order_relaxed), chunkSize_.load(std::memory_order_relaxed)};
    return true;
}

void WorkerPool::Leave() {
    if (joinedWorkers_.fetch_sub(1, std::memory_order_acq_rel) == 1) joinedWorkers_.notify_all();
}

// Spins first, then alternates timed sleeps and spins around each predicted frame. For one due at
// 16000 us the alarm is at 15700 and the spin lasts until 16500. If no pass came, the due time has
// gone by, NextFrameFor gives nothing and the worker sleeps until offered work.
uint32_t WorkerPool::WaitForOffer(int index, uint32_t seen) {
    Slot& slot = slots_[index];
    if (const auto offer = SpinUntil(slot, seen, Clock::now() + kSpinTime)) return *offer;
    while (true) {
        const auto due = pace_.NextFrameFor(index, Clock::now());
        if (!due) return *SleepUntil(slot, seen, std::nullopt);
        if (const auto offer = SleepUntil(slot, seen, *due - kWakeLead)) return *offer;
        if (const auto offer = SpinUntil(slot, seen, *due + kWaitPast)) return *offer;
    }
}

std::optional<uint32_t> WorkerPool::SpinUntil(const Slot& slot, uint32_t seen, Clock::time_point until) {
    for (int i = 0;; ++i) {
        const uint32_t now = slot.offers.load(std::memory_order_acquire);
        if (now != seen) return now;
        // The clock is read once in 64 turns, which keeps the loop mostly on the offer count.
        if ((i & 63) == 63 && Clock::now() > until) return std::nullopt;
        CpuRelax();
    }
}

std::optional<uint32_t> WorkerPool::SleepUntil(Slot& slot, uint32_t seen, std::optional<Clock::time_point> until) {
    // Seen asleep by a runner that offers next, or the offer is seen here under the lock.
    slot.asleep.store(true);
    std::unique_lock lock(slot.sleep);
    auto offered = [&] { return slot.offers.load(std::memory_order_acquire) != seen; };
    if (until) slot.woken.wait_until(lock, *until, offered);
    else slot.woken.wait(lock, offered);
    slot.asleep.store(false);
    // Read again after the wait, so an offer that arrives just as the alarm goes off is still
    // taken.
    const uint32_t now = slot.offers.load(std::memory_order_acquire);
    return now != seen ? std::optional<uint32_t>(now) : std::nullopt;
}

void WorkerPool::RunChunks(const RangeTask& task) {
    const int chunkCount = task.chunkCount();
    int done = 0;  // told once at the end: one shared write per thread, not per chunk
    while (true) {
        // Relaxed order is enough to give each chunk to one thread; the results are published
        // through chunksDone_. Ten indices in chunks of 4 go out as [0, 4), [4, 8) and [8, 10).
        const int chunk = nextChunk_.fetch_add(1, std::memory_order_relaxed);
        if (chunk >= chunkCount) break;
        const int begin = chunk * task.chunkSize;
        const int end = std::min(task.count, begin + task.chunkSize);
        try {
            task.run(task.job, begin, end);
        } catch (...) {
            // A chunk that throws still counts as done below; otherwise Run would wait for it
            // forever.
            std::lock_guard lock(errorMutex_);
            if (!error_) error_ = std::current_exception();
        }
        ++done;
    }
    if (done > 0 && chunksDone_.fetch_add(done, std::memory_order_acq_rel) + done == chunkCount)
        chunksDone_.notify_all();
}

void WorkerPool::WaitFor(const std::atomic<int>& counter, int value) {
    const auto spinUntil = std::chrono::steady_clock::now() + kSpinTime;
    for (int i = 0;; ++i) {
        const int now = counter.load(std::memory_order_acquire);
        if (now == value) return;
        if ((i & 63) == 63 && std::chrono::steady_clock::now() > spinUntil) {
            // Returns once the counter differs from `now`, which need not mean it has reached
            // `value`, so the loop checks again.
            counter.wait(now, std::memory_order_acquire);
            continue;
        }
        CpuRelax();
    }
}

}  // namespace whittle
