#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/jobs/JobSystem.h"
#include "platform/paint/DecalPainter.h"
#include "platform/paint/Paintable.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "turning/MeshDeformer.h"

namespace {

using namespace whittle;
using Clock = std::chrono::steady_clock;

// The level's blank (radius 0.28, length 1.4, 512² paint) at about `vertices` vertices, the rounded
// brush cutting a groove in its middle, and the cut-ring decal.
struct HeldLathe {
    World world;
    MeshDeformer* deformer = nullptr;
    DecalPainter* decal = nullptr;
    Object* tip = nullptr;

    explicit HeldLathe(int vertices) {
        Time::Reset();
        const int segments = vertices >= 100000 ? 128 : (vertices >= 20000 ? 64 : 48);
        const int rings = vertices / (segments + 1);
        Object& center = world.CreateObject("center");
        tip = &world.CreateObject("tip");
        Object& piece = world.CreateObject("piece");
        piece.Add<MeshFilter>().sharedMesh =
            std::make_shared<Mesh>(MeshGenerators::LatheBlank(0.28f, 1.4f, rings, segments));
        piece.Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
        Paintable& paint = piece.Add<Paintable>();
        paint.paintedSubMeshes = 1;
        paint.texture();
        decal = &world.CreateObject("decal").Add<DecalPainter>();
        decal->size = vec3(0.035f, 4, 12);
        deformer = &piece.Add<MeshDeformer>();
        deformer->center = &center;
        deformer->brush = tip;
        deformer->paintDirection = tip;
        deformer->decal1 = decal;
        deformer->type = MeshDeformer::kRoundedBrush;
        deformer->brushXDistance = 0.06f;
        deformer->brushDepth = 0.8f;
        deformer->lerpValue = 0.5f;
        deformer->lastPainted = true;
    }
};

// One held cutting frame, each step timed: the pass, the upload, the normals, and the stamps of
// the frame (the four rings and the line from the last frame's ring, one batch as the lathe
// stamps them). args: vertices, threads (0: all).
void BM_HeldLatheFrame(benchmark::State& state) {
    JobSystem::SetThreadCount(static_cast<int>(state.range(1)));
    HeldLathe lathe(static_cast<int>(state.range(0)));
    lathe.deformer->meshFilter = lathe.deformer->object().Get<MeshFilter>();
    Mesh& mesh = lathe.deformer->meshFilter->mesh();
    double pass = 0, upload = 0, normals = 0, stamps = 0;
    float depth = 0.26f, x = 0;
    for (auto _ : state) {
        // The brush creeps in and along so every frame cuts.
        depth = depth > 0.12f ? depth - 0.0005f : 0.26f;
        x = x > 0.3f ? -0.3f : x + 0.002f;
        lathe.deformer->lastPaint = lathe.tip->transform().position();
        lathe.tip->transform().SetPosition({x, 0, -depth});
        const vec3 c(0);
        lathe.deformer->brushPosition = lathe.tip->transform().position();
        lathe.deformer->brushDistance = depth;

        auto t0 = Clock::now();
        NativeArray<vec3> vertice(mesh.vertices, Allocator::Persistent);
        lathe.deformer->DeformVertices(vertice, mat4(1), mat4(1), c);
        auto t1 = Clock::now();
        std::copy(vertice.AsSpan().begin(), vertice.AsSpan().end(), mesh.vertices.begin());
        vertice.Dispose();
        auto t2 = Clock::now();
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
        mesh.MarkChanged();
        auto t3 = Clock::now();
        lathe.deformer->PaintCut();
        auto t4 = Clock::now();
        auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
        pass += ms(t0, t1), upload += ms(t1, t2), normals += ms(t2, t3), stamps += ms(t3, t4);
    }
    const double frames = static_cast<double>(state.iterations());
    const double total = pass + upload + normals + stamps;
    state.counters["vertices"] = static_cast<double>(mesh.vertices.size());
    state.counters["frame_ms"] = total / frames;
    for (auto [name, value] : {std::pair{"pass_%", pass}, std::pair{"upload_%", upload},
                               std::pair{"normals_%", normals}, std::pair{"stamps_%", stamps}})
        state.counters[name] = 100 * value / total;
    MeshDeformer::ResetStatics();
    JobSystem::SetThreadCount(0);
}
BENCHMARK(BM_HeldLatheFrame)
    ->ArgsProduct({{8000, 32000, 128000}, {1, 2, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What a core pair gives even work on data of its own, to read the held frame's scaling beside:
// two equal parts, each reading its own 32k vectors (the blank's vertices) twelve times over,
// normalising and summing them, on one thread and on two. args: threads.
struct NormaliseParts {
    const std::vector<vec3>* arrays;
    float* sums;
    void Execute(int part) const {
        float sum = 0;
        for (int round = 0; round < 12; ++round)
            for (const vec3& v : arrays[part]) sum += glm::normalize(v + vec3(0.001f * round, 0, 0)).x;
        sums[part] = sum;
    }
};

void BM_PairCeiling(benchmark::State& state) {
    JobSystem::SetThreadCount(static_cast<int>(state.range(0)));
    const std::vector<vec3> arrays[2] = {std::vector<vec3>(32000, vec3(1, 2, 3)),
                                         std::vector<vec3>(32000, vec3(3, 2, 1))};
    float sums[2] = {};
    for (auto _ : state) {
        JobSystem::ParallelParts(2, int64_t{1} << 30, NormaliseParts{arrays, sums});
        benchmark::DoNotOptimize(sums);
    }
    state.counters["threads"] = JobSystem::ThreadCount();
    JobSystem::SetThreadCount(0);
}
BENCHMARK(BM_PairCeiling)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
