#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Input.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/WorldSetup.h"

namespace {

using namespace whittle;

// The lathe's practice scene drawn at the phone's size: the room, the bench, the machine and the blank.
struct DrawnStation {
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<World> world;
    RenderSystem* render = nullptr;
    GLRenderBackend* gl = nullptr;

    explicit DrawnStation(benchmark::State& state) {
        Time::Reset();
        Input::Reset();
        Screen::SetSize(540, 960);
        Paths::SetAssetDir(WHITTLE_ASSET_DIR);
        std::string problem;
        if (!(context = OffscreenContext::Create(540, 960, problem))) {
            state.SkipWithError(("no OpenGL here: " + problem).c_str());
            return;
        }
        world = std::make_unique<World>();
        WorldSetup::InstallSystems(*world);
        auto backend = std::make_unique<GLRenderBackend>();
        backend->SetTarget(context->framebuffer());
        gl = backend.get();
        render = &world->AddSystem<RenderSystem>(std::move(backend));
        std::ifstream in(Paths::assetDir() / "scenes/practice/lathe.json");
        world->Commit(SceneLoader(*world).StageJson(nlohmann::json::parse(in), "lathe.json"));
        for (int i = 0; i < 120; ++i) world->Step(1.0 / 60.0);  // the camera has arrived at the lathe
    }
    ~DrawnStation() { world.reset(); }  // GL objects go while the context is still there

    void Draw() {
        render->Render();
        benchmark::DoNotOptimize(gl->ReadPixels(1, 1));  // waits for the frame to be finished
    }
};

// One drawn frame; range 0 is the shadow map's size, 0 for no shadows. The difference is the shadows' cost.
void BM_DrawnFrameWithShadows(benchmark::State& state) {
    DrawnStation station(state);
    if (!station.world) return;
    station.render->shadows = state.range(0) > 0;
    if (state.range(0) > 0) station.render->shadowMapSize = static_cast<int>(state.range(0));
    for (auto _ : state) station.Draw();
}
BENCHMARK(BM_DrawnFrameWithShadows)->Arg(0)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace
