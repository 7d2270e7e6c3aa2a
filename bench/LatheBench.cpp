#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "Quantile.h"
#include "platform/jobs/JobSystem.h"
#include "platform/render/MeshGenerators.h"
#include "turning/MeshDeformer.h"
#include "turning/NeighbourTable.h"

namespace {

using whittle::Allocator;
using whittle::JobSystem;
using whittle::MeshDeformer;
using whittle::NativeArray;
using whittle::vec3;

constexpr int kSegments = 32;
constexpr float kLength = 10;

// A lathe blank of about `vertices` vertices along x, radius 1, starting at x = 0.
std::vector<vec3> LatheVertices(int vertices) {
    const int rings = vertices / (kSegments + 1);
    std::vector<vec3> v = whittle::MeshGenerators::LatheBlank(1, kLength, rings, kSegments).vertices;
    for (vec3& p : v) p.x += kLength / 2;
    return v;
}

float RingSpacing(int vertices) { return kLength / static_cast<float>(vertices / (kSegments + 1) - 1); }

// Neighbourhoods of five rings, about 165 vertices.
float AverageDistance(int vertices) { return 2.5f * RingSpacing(vertices); }

MeshDeformer LatheWith(int brush, int vertices) {
    MeshDeformer deformer;
    deformer.type = brush;
    deformer.brushPosition = vec3(4, 0.8f, 0);
    deformer.brushDistance = 0.8f;
    deformer.brushXDistance = 0.3f;
    deformer.brushDepth = 0.5f;
    deformer.lerpValue = 0.5f;
    deformer.averageDistance = AverageDistance(vertices);
    return deformer;
}

// One deformation pass of a brush; args: brush, vertices, threads (0: all).
void BM_BrushPass(benchmark::State& state) {
    const int brush = static_cast<int>(state.range(0));
    const std::vector<vec3> mesh = LatheVertices(static_cast<int>(state.range(1)));
    JobSystem::SetThreadCount(static_cast<int>(state.range(2)));
    MeshDeformer deformer = LatheWith(brush, static_cast<int>(mesh.size()));
    if (brush == 3) deformer.BuildNeighbourTable(mesh, whittle::mat4(1));
    NativeArray<vec3> vertices(mesh, Allocator::Persistent);
    for (auto _ : state) {
        // The brush came in from the right and deeper, so the sweep has a strip to cut.
        MeshDeformer::fill = true;
        MeshDeformer::fillPosition = vec3(4.5f, 0.9f, 0);
        deformer.DeformVertices(vertices, whittle::mat4(1), whittle::mat4(1), vec3(0));
        benchmark::DoNotOptimize(vertices.data());
    }
    const double n = static_cast<double>(mesh.size());
    state.counters["threads"] = JobSystem::ThreadCount();
    state.counters["ns_per_vertex"] =
        benchmark::Counter(n * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
    JobSystem::SetThreadCount(0);
    MeshDeformer::ResetStatics();
}

void BrushArguments(benchmark::internal::Benchmark* b) {
    for (int brush = 0; brush < 4; ++brush)
        for (int vertices : {8 << 10, 32 << 10, 128 << 10})
            for (int threads : {1, 4, 8, 0}) b->Args({brush, vertices, threads});
}
BENCHMARK(BM_BrushPass)->Apply(BrushArguments)->ArgNames({"brush", "vertices", "threads"})->UseRealTime();

// One pass of the flat brush with a strip to cut, in microseconds.
double TimedFlatPass(MeshDeformer& deformer, NativeArray<vec3>& vertices) {
    MeshDeformer::fill = true;
    MeshDeformer::fillPosition = vec3(4.5f, 0.9f, 0);
    const auto start = std::chrono::steady_clock::now();
    deformer.DeformVertices(vertices, whittle::mat4(1), whittle::mat4(1), vec3(0));
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(vertices.data());
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// The flat brush's pass on its own from 1k to 128k vertices; args: vertices, threads (0: all),
// cold (1: one pass per 16.7 ms frame, the workers idle between; 0: passes back to back).
// Compare threads 0 and 2 with threads 1 of the same size and temperature.
void BM_ShortPass(benchmark::State& state) {
    const std::vector<vec3> mesh = LatheVertices(static_cast<int>(state.range(0)));
    JobSystem::SetThreadCount(static_cast<int>(state.range(1)));
    const bool cold = state.range(2) != 0;
    MeshDeformer deformer = LatheWith(0, static_cast<int>(mesh.size()));
    NativeArray<vec3> vertices(mesh, Allocator::Persistent);
    std::vector<double> times;
    for (auto _ : state) {
        if (cold) std::this_thread::sleep_for(std::chrono::microseconds(16700));
        times.push_back(TimedFlatPass(deformer, vertices));
        state.SetIterationTime(times.back() * 1e-6);
    }
    // A shared machine preempts a few passes by milliseconds: the median and the 90th percentile
    // show the spread that the mean hides.
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["p50_us"] = times[times.size() / 2];
        state.counters["p90_us"] = times[times.size() * 9 / 10];
    }
    state.counters["threads"] = JobSystem::ThreadCount();
    JobSystem::SetThreadCount(0);
    MeshDeformer::ResetStatics();
}

template <int cold>
void ShortPassArguments(benchmark::internal::Benchmark* b) {
    for (int vertices = 1 << 10; vertices <= 128 << 10; vertices *= 2)
        for (int threads : {1, 2, 0}) b->Args({vertices, threads, cold});
}
BENCHMARK(BM_ShortPass)->Apply(ShortPassArguments<0>)->ArgNames({"vertices", "threads", "cold"})->UseManualTime();
// A cold pass costs a frame of waiting, so a fixed count of them.
BENCHMARK(BM_ShortPass)
    ->Apply(ShortPassArguments<1>)
    ->ArgNames({"vertices", "threads", "cold"})
    ->UseManualTime()
    ->Iterations(120);

// The cold pass of BM_ShortPass with all threads (or `threads`) against one, in turns of a few
// frames each: a turn sets its thread count and then runs one pass a frame, idling 16.7 ms before
// each, on the same vertices. A drift of the machine's load or clock, or where a run's arrays
// happen to lie, so falls on both settings alike: separate runs of the two differ by more than
// either pass costs. A turn's first frame is left out, being the first after the pool changed,
// and which setting goes first swaps every pair of turns. threads 1 sets one thread against
// itself: the spread of its ratios is what this machine's noise alone makes of the same pass.
// args: vertices, threads (0: all).
constexpr int kFramesPerTurn = 12;

void BM_ShortPassInTurns(benchmark::State& state) {
    const std::vector<vec3> mesh = LatheVertices(static_cast<int>(state.range(0)));
    const int threads = static_cast<int>(state.range(1));
    MeshDeformer deformer = LatheWith(0, static_cast<int>(mesh.size()));
    NativeArray<vec3> vertices(mesh, Allocator::Persistent);
    auto coldPass = [&] {
        std::this_thread::sleep_for(std::chrono::microseconds(16700));
        return TimedFlatPass(deformer, vertices);
    };
    // One turn of a setting: its passes go into `times`, and their median comes back.
    auto turn = [&](int setting, std::vector<double>& times) {
        JobSystem::SetThreadCount(setting);
        coldPass();
        std::vector<double> own;
        for (int frame = 1; frame < kFramesPerTurn; ++frame) own.push_back(coldPass());
        times.insert(times.end(), own.begin(), own.end());
        return whittle::Quantile(own, 0.5);
    };
    JobSystem::SetThreadCount(1);
    coldPass();  // the first pass cuts; the rest sweep the cut blank alike
    std::vector<double> one, many, ratios;
    for (auto _ : state) {
        const bool oneFirst = ratios.size() % 2 == 0;
        const double first = turn(oneFirst ? 1 : threads, oneFirst ? one : many);
        const double second = turn(oneFirst ? threads : 1, oneFirst ? many : one);
        ratios.push_back(oneFirst ? second / first : first / second);
        state.SetIterationTime((first + second) * (kFramesPerTurn - 1) * 1e-6);
    }
    JobSystem::SetThreadCount(threads);
    state.counters["threads"] = JobSystem::ThreadCount();
    const double oneMedian = whittle::Quantile(one, 0.5), manyMedian = whittle::Quantile(many, 0.5);
    state.counters["one_p50_us"] = oneMedian;
    state.counters["all_p50_us"] = manyMedian;
    state.counters["one_p90_us"] = whittle::Quantile(one, 0.9);
    state.counters["all_p90_us"] = whittle::Quantile(many, 0.9);
    // All threads' time over one thread's: of the two medians, and the median over the pairs of
    // turns of the ratio of their medians.
    state.counters["ratio_p50"] = manyMedian / oneMedian;
    state.counters["turns_ratio_p50"] = whittle::Quantile(ratios, 0.5);
    JobSystem::SetThreadCount(0);
    MeshDeformer::ResetStatics();
}
BENCHMARK(BM_ShortPassInTurns)
    ->ArgsProduct({{1 << 10, 2 << 10, 4 << 10, 8 << 10, 16 << 10, 32 << 10, 64 << 10}, {1, 2, 0}})
    ->ArgNames({"vertices", "threads"})
    ->UseManualTime()
    ->Iterations(30);

void TableCounters(benchmark::State& state, const whittle::NativeArray2D<int32_t>& table) {
    state.counters["rows"] = table.Rows();
    state.counters["stored"] = static_cast<double>(table.StoredCells());
    state.counters["bytes"] = static_cast<double>(table.StorageBytes());
}

// The neighbour table at set-up, sorted and windowed.
void BM_NeighbourTable(benchmark::State& state) {
    const std::vector<vec3> mesh = LatheVertices(static_cast<int>(state.range(0)));
    MeshDeformer deformer = LatheWith(3, static_cast<int>(mesh.size()));
    for (auto _ : state) {
        deformer.BuildNeighbourTable(mesh, whittle::mat4(1));
        benchmark::DoNotOptimize(deformer.neighbourVertices);
    }
    TableCounters(state, deformer.neighbourVertices);
}
BENCHMARK(BM_NeighbourTable)->Arg(8 << 10)->Arg(32 << 10)->Arg(128 << 10)->Unit(benchmark::kMillisecond);

// The table of level 1's blank (490 rings of 65 vertices, neighbourhoods of about 29 rings) as
// the lathe builds it when a piece starts and after the parting cut; args: threads (0: all), spun.
void BM_NeighbourTableOfLevelBlank(benchmark::State& state) {
    const std::vector<vec3> mesh = whittle::MeshGenerators::LatheBlank(0.28f, 1.4f, 490, 64).vertices;
    JobSystem::SetThreadCount(static_cast<int>(state.range(0)));
    MeshDeformer deformer;
    deformer.averageDistance = 0.041513f;
    // Spun about an axis a hair off x, as a turned piece's rounding leaves it: a ring's vertices
    // then differ in world x and share no row.
    const whittle::mat4 spun = glm::mat4_cast(glm::angleAxis(0.7f, glm::normalize(vec3(1, 1e-4f, 0))));
    const whittle::mat4 pose = state.range(1) ? spun : whittle::mat4(1);
    for (auto _ : state) {
        deformer.BuildNeighbourTable(mesh, pose);
        benchmark::DoNotOptimize(deformer.neighbourVertices);
    }
    TableCounters(state, deformer.neighbourVertices);
    JobSystem::SetThreadCount(0);
}
BENCHMARK(BM_NeighbourTableOfLevelBlank)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->ArgNames({"threads", "spun"})
    ->Unit(benchmark::kMillisecond);

// The same table by the plain scan of every pair, into fully padded rows.
void BM_NeighbourTablePairwise(benchmark::State& state) {
    const std::vector<vec3> mesh = LatheVertices(static_cast<int>(state.range(0)));
    std::vector<float> x;
    for (const vec3& p : mesh) x.push_back(p.x);
    const float distance = AverageDistance(static_cast<int>(mesh.size()));
    whittle::NativeArray2D<int32_t> table;
    for (auto _ : state) {
        table = whittle::NeighbourTable::BuildPairwise(x, distance, MeshDeformer::kNeighbourColumns);
        benchmark::DoNotOptimize(table);
    }
    TableCounters(state, table);
}
BENCHMARK(BM_NeighbourTablePairwise)->Arg(8 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
