#pragma once
#include <concepts>
#include <cstdint>
#include <utility>

#include "platform/jobs/RangeTask.h"

namespace whittle {

// A record with `Execute(int index) const`, run once for every index. It may also offer
// `ExecuteRange(int begin, int end) const` with the same effect as Execute over [begin, end);
// the job system then hands it whole ranges, which lets a kernel keep its loop vectorised.
template <class Job>
concept IndexJob = requires(const Job& job, int i) {
    job.Execute(i);
};

template <class Job>
concept RangeJob = IndexJob<Job> && requires(const Job& job, int i) {
    job.ExecuteRange(i, i);
};

// The parallel job system: persistent workers, one per CPU the process may run on, with the
// scheduling thread helping while it waits. Short passes take fewer threads, or run inline, by
// the cost rule in JobSystem.cpp. Only that thread schedules; a ParallelFor from inside a job
// runs inline on its thread.
class JobSystem {
public:
    // Runs job.Execute(i) for every i in [0, count) and returns when all are done. The record is
    // copied once and every index reads that copy. `batch` is the smallest range handed out;
    // larger ones (multiples of it) may be handed out, with the same results.
    template <IndexJob Job>
    static void ParallelFor(int count, int batch, const Job& job) {
        const Job shared = job;
        RunRanges(count, batch, &shared, &RunRange<Job>, RangeJob<Job>);
    }

    // Runs job.Execute(i) for every i in [0, count), each index a long share of its own (a stamp,
    // a block of vertices), handed out one at a time; many more parts than threads go out a few
    // together. `units` is the whole pass's work in units of about a nanosecond, which the cost
    // rule weighs in place of the index count.
    template <IndexJob Job>
    static void ParallelParts(int count, int64_t units, const Job& job) {
        const Job shared = job;
        RunParts(count, units, &shared, &RunRange<Job>);
    }

    // Threads that take part in a run, the scheduling thread included; 1 inside a job.
    static int ThreadCount();

    // Held for a thread of the process's own that works beside the frames (a large collider's
    // tree being built): while it runs, passes take one worker fewer, so the frame's threads and
    // it never share cores that are too few for them all, and no pass waits on a worker that
    // lost its core to it. Taken before the thread starts, given back as its work ends.
    class CoreLoan {
    public:
        CoreLoan();
        ~CoreLoan() { End(); }
        CoreLoan(CoreLoan&& other) noexcept : held_(std::exchange(other.held_, false)) {}
        CoreLoan& operator=(CoreLoan&&) = delete;
        void End();

    private:
        bool held_ = true;
    };
    // Cores lent out now, by loans not yet ended.
    static int CoresLent();
    // Threads a pass may take now: ThreadCount() less the cores lent out, at least 1.
    static int FreeThreadCount();
    // 1 runs everything on the scheduling thread; 0 or less means one per allowed CPU.
    static void SetThreadCount(int threads);

private:
    template <class Job>
    static void RunRange(const void* record, int begin, int end) {
        const Job& job = *static_cast<const Job*>(record);
        if constexpr (RangeJob<Job>) {
            job.ExecuteRange(begin, end);
        } else {
            for (int i = begin; i < end; ++i) job.Execute(i);
        }
    }

    // `rangeKernel`: the record runs whole ranges in one loop, so its indices are cheap and even.
    static void RunRanges(int count, int batch, const void* job, RangeTask::RangeFunction run, bool rangeKernel);
    static void RunParts(int count, int64_t units, const void* job, RangeTask::RangeFunction run);
    enum class Chunks { IndexJob, RangeKernel, Parts };
    // Runs [0, count) with the threads the cost rule gives `units` of work; 0 runs it inline.
    static void Schedule(int count, int64_t units, int batch, Chunks chunks, const void* job,
                         RangeTask::RangeFunction run);
};

}  // namespace whittle
