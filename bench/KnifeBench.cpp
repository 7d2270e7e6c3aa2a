#include <benchmark/benchmark.h>

#include <vector>

#include "cutting/MeshPull.h"
#include "flow/VibrationManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/jobs/JobSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/slice/Sliceable.h"

namespace {
using namespace whittle;

// The level's cucumber piece (range 1), or one with `scale` times as many rings and segments each,
// so scale 2 has four times its triangles.
std::shared_ptr<Mesh> CucumberPiece(int scale) {
    std::vector<float> radii(4 * scale + 1, 0.17f);
    return std::make_shared<Mesh>(MeshGenerators::Revolution(radii, 0.3f, 28 * scale));
}

Object& MakePiece(World& world, const std::shared_ptr<Mesh>& mesh) {
    Object& piece = world.CreateObject("Piece");
    piece.Add<MeshFilter>().sharedMesh = mesh;
    piece.Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
    piece.Add<BoxCollider>().isTrigger = true;
    piece.Add<Sliceable>().infillConfigurations = {{std::make_shared<Material>(), vec4(0, 0, 0.5f, 0.5f)}};
    return piece;
}

// One knife cut: the slice, both caps and the refit of both pieces' colliders.
void BM_KnifeCut(benchmark::State& state) {
    JobSystem::SetThreadCount(2);
    Time::Reset();
    World world;
    auto mesh = CucumberPiece(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        world.EndScene();
        world.Step(1.0 / 60);
        Sliceable& sliceable = *MakePiece(world, mesh).Get<Sliceable>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(sliceable.Slice(vec3(0.02f, 0.01f, 0), vec3(0.05f, 1, 0)));
    }
    state.counters["triangles"] = static_cast<double>(mesh->AllTriangles().size() / 3);
}
BENCHMARK(BM_KnifeCut)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One frame of a running pull on a cut piece: its step over every vertex, the normals, the upload mark.
void BM_PullFrame(benchmark::State& state) {
    JobSystem::SetThreadCount(2);
    Time::Reset();
    World world;
    world.CreateObject("Vibration").Add<VibrationManager>();
    auto& pull = world.CreateObject("Pull").Add<MeshPull>();
    pull.duration = 1e9f;
    pull.deltaTime = 1.0f / 60;
    pull.speed = 1e-4f;
    pull.curve = AnimationCurve({{0, 1, 0, 0}, {0.12f, 0.35f, -4, -4}, {0.3f, 0, 0, 0}});
    Object& piece = MakePiece(world, CucumberPiece(static_cast<int>(state.range(0))));
    piece.Get<Sliceable>()->Slice(vec3(0), vec3(0, 1, 0));
    pull.PullUp(piece);
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["vertices"] = static_cast<double>(piece.Get<MeshFilter>()->sharedMesh->vertices.size());
}
BENCHMARK(BM_PullFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
