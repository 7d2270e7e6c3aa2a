#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/slice/MeshSlicer.h"
#include "platform/slice/PolygonTriangulator.h"
#include "platform/slice/SliceTestMeshes.h"
#include "platform/slice/Sliceable.h"

namespace {
using namespace whittle;

// A sphere of about `triangles` triangles: 2 * segments * (rings - 1) of them.
Mesh SphereOf(int triangles) {
    const int segments = static_cast<int>(std::lround(std::sqrt(triangles / 2.0)));
    return MeshGenerators::Sphere(0.5f, segments, segments + 1);
}

const vec3 kPoint(0.03f, 0.02f, -0.01f), kNormal(0.3f, 1, 0.2f);

// The geometry alone: split, weld, join the rim and cap both pieces.
void BM_SliceMesh(benchmark::State& state) {
    const Mesh sphere = SphereOf(static_cast<int>(state.range(0)));
    const MeshSlicer::Cap cap{1, vec4(0, 0, 1, 1)};
    for (auto _ : state) {
        auto pieces = MeshSlicer::Slice(sphere, kPoint, kNormal, cap);
        benchmark::DoNotOptimize(pieces);
    }
    state.counters["triangles"] = static_cast<double>(sphere.AllTriangles().size() / 3);
}
BENCHMARK(BM_SliceMesh)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The same cut through a torus of about 200,000 triangles: both caps are rings with a hole.
// Compare ns per triangle with the sphere of the same size.
void BM_SliceTorus(benchmark::State& state) {
    const Mesh torus = test::SliceTestMeshes::Torus(0.35f, 0.12f, 500, 200);
    const MeshSlicer::Cap cap{1, vec4(0, 0, 1, 1)};
    for (auto _ : state) {
        auto pieces = MeshSlicer::Slice(torus, kPoint, kNormal, cap);
        benchmark::DoNotOptimize(pieces);
    }
    const double triangles = static_cast<double>(torus.AllTriangles().size() / 3);
    state.counters["triangles"] = triangles;
}
BENCHMARK(BM_SliceTorus)->Unit(benchmark::kMillisecond);

// One concave cap of `range(0)` corners: a star (every other corner pulled in) or a comb
// (teeth along a bar).
std::vector<glm::dvec2> StarCorners(int corners) {
    std::vector<glm::dvec2> p;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * 3.141592653589793 * i / corners, r = i % 2 ? 0.5 : 1.0;
        p.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    return p;
}

std::vector<glm::dvec2> CombCorners(int corners) {
    std::vector<glm::dvec2> p;
    const int teeth = (corners - 2) / 4;
    for (int t = 0; t < teeth; ++t)
        for (glm::dvec2 q : {glm::dvec2(t, 0.1), glm::dvec2(t, 1), glm::dvec2(t + 0.5, 1), glm::dvec2(t + 0.5, 0.1)})
            p.push_back(q);
    p.emplace_back(teeth, 0);
    p.emplace_back(0, 0);
    // counter-clockwise: along the bottom first
    std::reverse(p.begin(), p.end());
    return p;
}

template <std::vector<glm::dvec2> (*Corners)(int)>
void BM_ConcaveCap(benchmark::State& state) {
    const std::vector<glm::dvec2> points = Corners(static_cast<int>(state.range(0)));
    std::vector<uint32_t> loop(points.size());
    for (size_t i = 0; i < loop.size(); ++i) loop[i] = static_cast<uint32_t>(i);
    size_t triangles = 0;
    for (auto _ : state) triangles = PolygonTriangulator::Triangulate(points, {loop}).size() / 3;
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_ConcaveCap<StarCorners>)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConcaveCap<CombCorners>)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

// One slice request on a piece in a world: the cut, the copy of the piece and the event.
void BM_SliceablePiece(benchmark::State& state) {
    Time::Reset();
    World world;
    auto sphere = std::make_shared<Mesh>(SphereOf(static_cast<int>(state.range(0))));
    auto body = std::make_shared<Material>(), infill = std::make_shared<Material>();
    for (auto _ : state) {
        state.PauseTiming();
        world.EndScene();
        world.Step(1.0 / 60);
        Object& piece = world.CreateObject("Piece");
        piece.Add<MeshFilter>().sharedMesh = sphere;
        piece.Add<MeshRenderer>().sharedMaterials = {body};
        Sliceable& sliceable = piece.Add<Sliceable>();
        sliceable.infillConfigurations = {{infill, vec4(0, 0, 1, 1)}};
        state.ResumeTiming();
        benchmark::DoNotOptimize(sliceable.Slice(kPoint, kNormal));
    }
    state.counters["triangles"] = static_cast<double>(sphere->AllTriangles().size() / 3);
    state.counters["vertices"] = static_cast<double>(sphere->vertices.size());  // MeshBudget's limit is 65,536
}
BENCHMARK(BM_SliceablePiece)->Arg(2000)->Arg(20000)->Arg(131072)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
