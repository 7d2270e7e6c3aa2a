#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/scene/WorldSetup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
using namespace whittle;

class Spinner : public Component {
public:
    void Update() override { angle += Time::deltaTime(); }
    float angle = 0;
};

constexpr int kObjects = 10000;

void Populate(World& world) {
    for (int i = 0; i < kObjects; ++i) world.CreateObject("object").Add<Spinner>();
    world.Step(1.0 / 60);
}

// The world of the step and its peer: both walk this one, so that the peer calls the very same
// components at the very same addresses as the step, not those of a world made like it.
World& TenThousandObjects() {
    static World* world = [] {
        Time::Reset();
        auto* made = new World;  // lives to the end of the process, as other benchmarks come and go
        Populate(*made);
        return made;
    }();
    return *world;
}

// The peer: a plain virtual-call loop over the very same heap components.
void BM_FramePeerVirtualLoop(benchmark::State& state) {
    std::vector<Component*> components;
    for (Spinner* s : TenThousandObjects().FindComponents<Spinner>()) components.push_back(s);
    for (auto _ : state)
        for (Component* c : components) c->Update();
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FramePeerVirtualLoop);

void StepFrames(benchmark::State& state, World& world) {
    for (auto _ : state) world.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// One frame of 10,000 objects with one trivial component each, in the peer's world of the engine
// alone, or in one with every system the game installs (physics, interface, layout).
template <bool withSystems>
void BM_FrameOfTenThousandObjects(benchmark::State& state) {
    if constexpr (!withSystems) {
        StepFrames(state, TenThousandObjects());
    } else {
        Time::Reset();
        World world;
        WorldSetup::InstallSystems(world);
        Populate(world);
        StepFrames(state, world);
    }
}
BENCHMARK(BM_FrameOfTenThousandObjects<false>);
BENCHMARK(BM_FrameOfTenThousandObjects<true>);

// The same again with a main camera and an interface of 200 elements that stays still.
void BM_FrameOfTenThousandObjectsWithInterface(benchmark::State& state) {
    Time::Reset();
    World world;
    WorldSetup::InstallSystems(world);
    Object& eye = world.CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.Add<Camera>();
    Object& canvas = world.CreateObject("Canvas");
    canvas.Add<Canvas>();
    for (int i = 0; i < 200; ++i) {
        Object& element = world.CreateObject("element");
        element.transform().SetParent(&canvas.transform());
        element.Add<RectTransform>().anchoredPosition = {float(i % 10) * 50, float(i / 10) * 40};
    }
    Populate(world);
    for (auto _ : state) world.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameOfTenThousandObjectsWithInterface);

}  // namespace
