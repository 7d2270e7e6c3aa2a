#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Input.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/jobs/JobSystem.h"
#include "platform/paint/DecalPainter.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/WorldSetup.h"

namespace {

using namespace whittle;
using json = nlohmann::json;

constexpr double kPaintingFrame = 1.0 / 60.0;

json* FindSceneObject(json& objects, const std::string& id) {
    for (json& o : objects) {
        if (o.value("id", "") == id) return &o;
        if (o.contains("children"))
            if (json* inner = FindSceneObject(o["children"], id)) return inner;
    }
    return nullptr;
}

// The finishing practice scene with its pumpkin's paint texture at `size`², played up to the
// painter and held down: each frame moves the finger, so the aim's ray, the two decal stamps, the
// coverage count and (when drawing) the texture upload all run.
struct PaintingStation {
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<World> world;
    std::vector<DecalPainter*> decals;
    int frame = 0;

    PaintingStation(int size, bool draw, benchmark::State& state) {
        JobSystem::SetThreadCount(2);
        Time::Reset();
        Input::Reset();
        Screen::SetSize(540, 960);
        Paths::SetAssetDir(WHITTLE_ASSET_DIR);
        std::string problem;
        if (draw && !(context = OffscreenContext::Create(540, 960, problem))) {
            state.SkipWithError(("no OpenGL here: " + problem).c_str());
            return;
        }
        world = std::make_unique<World>();
        WorldSetup::InstallSystems(*world);
        if (draw) {
            auto backend = std::make_unique<GLRenderBackend>();
            backend->SetTarget(context->framebuffer());
            world->AddSystem<RenderSystem>(std::move(backend));
        }
        std::ifstream in(Paths::assetDir() / "scenes/practice/finishing.json");
        json scene = json::parse(in);
        for (json& c : (*FindSceneObject(scene["objects"], "pumpkin"))["components"])
            if (c["type"] == "Paintable") c["textureWidth"] = c["textureHeight"] = size;
        world->Commit(SceneLoader(*world).StageJson(scene, "finishing.json"));
        Step(90);  // the camera arrives and the station starts
        Input::Queue({PointerAction::Down, {270, 480}});
        Step(20);  // the pivot's first turn is over
        decals = world->FindComponents<DecalPainter>();
    }
    ~PaintingStation() { world.reset(); }  // GL objects go while the context is still there

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(kPaintingFrame);
    }
    // A small circle round the press, on the painted face and off the carvable eyes; the colours
    // swap every frame so each stamp changes its texels again.
    void PaintingFrame() {
        ++frame;
        const float angle = 0.35f * frame;
        Input::Queue({PointerAction::Move, {270 + 25 * std::cos(angle), 440 + 15 * std::sin(angle)}});
        for (DecalPainter* decal : decals) decal->color = Color(decal->color.z, decal->color.x, decal->color.y, 1);
        Step();
    }
};

// The same frame drawn with the finger held still and the colours kept: nothing new is painted, so
// nothing is uploaded. The difference to the frame above is what painting and its upload cost.
void BM_DrawnFrameWithoutNewPaint(benchmark::State& state) {
    PaintingStation station(static_cast<int>(state.range(0)), true, state);
    if (!station.world) return;
    station.Step(5);
    for (auto _ : state) station.Step();
}
BENCHMARK(BM_DrawnFrameWithoutNewPaint)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond);

void PaintingFrame(benchmark::State& state, bool draw) {
    PaintingStation station(static_cast<int>(state.range(0)), draw, state);
    if (!station.world) return;
    for (auto _ : state) station.PaintingFrame();
}

void BM_PaintingFrameWithUpload(benchmark::State& state) { PaintingFrame(state, true); }
void BM_PaintingFrameWithoutDrawing(benchmark::State& state) { PaintingFrame(state, false); }

// 512² is the shipped pumpkin's paint texture.
BENCHMARK(BM_PaintingFrameWithoutDrawing)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintingFrameWithUpload)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace
