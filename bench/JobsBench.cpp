#include <benchmark/benchmark.h>

#include <cmath>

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

}  // namespace
