#include <benchmark/benchmark.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {

class Spinner : public whittle::Component {
public:
    void Update() override { angle += whittle::Time::deltaTime(); }
    float angle = 0;
};

// One frame of a scene of 10,000 objects, each with one trivial component.
void BM_FrameOfTenThousandObjects(benchmark::State& state) {
    whittle::Time::Reset();
    whittle::World world;
    for (int i = 0; i < 10000; ++i) world.CreateObject("object").Add<Spinner>();
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOfTenThousandObjects);

}  // namespace
