#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/slice/MeshSlicer.h"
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
}
BENCHMARK(BM_SliceablePiece)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
