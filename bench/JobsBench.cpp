#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/jobs/JobSystem.h"
#include "platform/jobs/NativeArray.h"

namespace {

using whittle::JobSystem;
using whittle::NativeArray;

// A few dozen floating-point operations per index, about a lathe kernel's share.
struct Polish {
    NativeArray<float> values;
    void Execute(int i) const {
        float v = values[i];
        for (int k = 0; k < 8; ++k) v = std::sqrt(v * v + 1.0f) - 0.5f;
        values[i] = v;
    }
};

// One ParallelFor; args: indices, threads (0: all).
void BM_ParallelFor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    JobSystem::SetThreadCount(static_cast<int>(state.range(1)));
    Polish job{NativeArray<float>(count, whittle::Allocator::Persistent)};
    for (auto _ : state) {
        JobSystem::ParallelFor(count, 1, job);
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = JobSystem::ThreadCount();
    state.SetItemsProcessed(state.iterations() * count);
    JobSystem::SetThreadCount(0);
}
BENCHMARK(BM_ParallelFor)
    ->ArgsProduct({{16, 1 << 13, 1 << 17}, {1, 0}})
    ->ArgNames({"indices", "threads"})
    ->UseRealTime();

// Records when a thread other than the caller first runs a range of the pass.
struct FirstHelper {
    NativeArray<float> values;
    std::thread::id caller;
    std::atomic<int64_t>* joinedAt;
    void Execute(int i) const { ExecuteRange(i, i + 1); }
    void ExecuteRange(int begin, int end) const {
        if (std::this_thread::get_id() != caller && joinedAt->load(std::memory_order_relaxed) == 0)
            joinedAt->store(std::chrono::steady_clock::now().time_since_epoch().count());
        for (int i = begin; i < end; ++i) values[i] = std::sqrt(values[i] * values[i] + 1.0f);
    }
};

// How late a helper joins a pass of 128k range indices, apart from the pass: "join_us" is the
// mean time from the call to a helper's first range, "alone" the share of passes no helper
// joined before the caller had claimed every range. args: threads (0: all), cold (1: one pass per
// 16.7 ms frame, the workers asleep; 0: back to back).
void BM_HelperJoin(benchmark::State& state) {
    constexpr int kCount = 128 * 1024;
    JobSystem::SetThreadCount(static_cast<int>(state.range(0)));
    const bool cold = state.range(1) != 0;
    std::atomic<int64_t> joinedAt{0};
    FirstHelper job{NativeArray<float>(kCount, whittle::Allocator::Persistent), std::this_thread::get_id(), &joinedAt};
    double joinSum = 0;
    int joined = 0, passes = 0;
    for (auto _ : state) {
        if (cold) std::this_thread::sleep_for(std::chrono::microseconds(16700));
        joinedAt.store(0);
        const auto start = std::chrono::steady_clock::now();
        JobSystem::ParallelFor(kCount, 1, job);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++passes;
        if (const int64_t at = joinedAt.load()) {
            joinSum += static_cast<double>(at - start.time_since_epoch().count()) * 1e-3;
            ++joined;
        }
    }
    state.counters["join_us"] = joined > 0 ? joinSum / joined : 0;
    state.counters["alone"] = passes > 0 ? 1.0 - static_cast<double>(joined) / passes : 0;
    state.counters["threads"] = JobSystem::ThreadCount();
    JobSystem::SetThreadCount(0);
}
BENCHMARK(BM_HelperJoin)->Args({2, 0})->Args({0, 0})->ArgNames({"threads", "cold"})->UseManualTime();
BENCHMARK(BM_HelperJoin)->Args({2, 1})->Args({0, 1})->ArgNames({"threads", "cold"})->UseManualTime()->Iterations(120);

}  // namespace
