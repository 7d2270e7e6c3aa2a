#include <benchmark/benchmark.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/WorldSetup.h"

namespace {
using namespace whittle;

void Scatter(World& world, int colliders) {
    for (int i = 0; i < colliders; ++i) {
        Object& o = world.CreateObject("box");
        o.transform().SetPosition({float(i % 20) * 2, float(i / 20) * 2, 10});
        o.Add<BoxCollider>();
    }
}

// A ray cast brings every collider up to its transform first, so it grows with the scene.
void BM_RaycastAmongColliders(benchmark::State& state) {
    Time::Reset();
    World world;
    WorldSetup::InstallSystems(world);
    Scatter(world, static_cast<int>(state.range(0)));
    world.Step(1.0 / 60);
    const Ray ray{{5, 5, 0}, {0, 0, 1}};
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
    }
}
BENCHMARK(BM_RaycastAmongColliders)->Arg(50)->Arg(500);

// A frame of a pile of falling spheres on a table with a trigger volume over it.
void BM_PhysicsFrameOfFallingBodies(benchmark::State& state) {
    Time::Reset();
    World world;
    WorldSetup::InstallSystems(world);
    Object& table = world.CreateObject("table");
    table.Add<BoxCollider>().size = {40, 1, 40};
    Object& volume = world.CreateObject("volume");
    volume.transform().SetPosition({0, 2, 0});
    BoxCollider& trigger = volume.Add<BoxCollider>();
    trigger.size = {40, 2, 40};
    trigger.isTrigger = true;
    for (int i = 0; i < state.range(0); ++i) {
        Object& o = world.CreateObject("ball");
        o.transform().SetPosition({float(i % 10) - 5, 3 + float(i / 10), float(i % 7) - 3});
        o.Add<SphereCollider>().radius = 0.4f;
        o.Add<Rigidbody>();
    }
    for (auto _ : state) world.Step(1.0 / 60);
}
BENCHMARK(BM_PhysicsFrameOfFallingBodies)->Arg(100);

}  // namespace
