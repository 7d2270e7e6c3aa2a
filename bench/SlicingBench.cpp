#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/elastic/ElasticDeformer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"

namespace {

using namespace whittle;

// The shipped carrot's rest: ten rings of 28 segments, 0.72 long; `detail` multiplies rings and
// segments (detail 2 is four times the triangles).
std::shared_ptr<Mesh> CarrotRest(int detail) {
    const std::vector<float> shipped = {0.111f,  0.1108f, 0.11f,   0.1086f, 0.1065f,
                                        0.1037f, 0.1f,    0.0956f, 0.0903f, 0.0842f};
    std::vector<float> radii;
    for (size_t i = 0; i + 1 < shipped.size(); ++i)
        for (int k = 0; k < detail; ++k)
            radii.push_back(shipped[i] + (shipped[i + 1] - shipped[i]) * float(k) / float(detail));
    radii.push_back(shipped.back());
    return std::make_shared<Mesh>(MeshGenerators::Revolution(radii, 0.72f, 28 * detail));
}

// One frame of the guided piece's elastic deformer while the knife pushes the bender at its cut
// down: the springs of every vertex near the bender advance and the mesh is rebuilt.
void BM_ElasticFrameOfTheGuidedPiece(benchmark::State& state) {
    Time::Reset();
    World world;
    Object& carrot = world.CreateObject("carrot");
    carrot.Add<MeshFilter>().sharedMesh = CarrotRest(int(state.range(0)));
    std::vector<Object*> benders;
    for (float x : {0.76f, 0.56f, 0.36f}) {  // the three cuts, the last at the carrot's end
        Object& b = world.CreateObject("bender");
        b.transform().SetPosition(vec3(x, 0, 0));
        benders.push_back(&b);
    }
    ElasticDeformer& deformer = carrot.Add<ElasticDeformer>();
    deformer.radius = 0.12f;
    deformer.stiffness = 120;
    deformer.damping = 11;
    for (Object* b : benders) deformer.benders.push_back(*b);
    world.Step(1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
        // Keeps the springs moving every frame, as a drag does.
        benders.back()->transform().SetPosition(vec3(0.36f, -0.05f * (1 + std::sin(0.2f * float(++frame))), 0));
        world.Step(1.0 / 60);
    }
    state.counters["vertices"] = double(carrot.Get<MeshFilter>()->mesh().vertices.size());
}
BENCHMARK(BM_ElasticFrameOfTheGuidedPiece)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
