#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "InputScript.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldSetup.h"
#include "platform/settings/Settings.h"

namespace {
namespace fs = std::filesystem;
constexpr double kStep = 1.0 / 60;
constexpr int kLevelOneFrames = 72 * 60;  // the input script's last event is at 71.1 s

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * (values.size() - 1))];
}

// Level 1 played by the headless runner's input script, one undrawn step per iteration: the
// native figure that the web page's timed steps (whittle_timed_step) are held against.
void BM_LevelOneStep(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "whittle-level-bench";
    fs::remove_all(data);
    fs::create_directories(data);
    whittle::Paths::SetDataDir(data);
    whittle::Paths::SetAssetDir(WHITTLE_ASSET_DIR);
    whittle::SceneManager::UseBuild(whittle::BuildList::Load(whittle::Paths::assetDir() / "build.json"));
    whittle::Settings::Reload();
    whittle::Random::Seed(1);
    whittle::Screen::SetSize(540, 960);
    whittle::Time::Reset();
    whittle::InputScript script = whittle::InputScript::Load(WHITTLE_BENCH_FIXTURES "/play_level1.json");
    whittle::World world;
    whittle::WorldSetup::InstallSystems(world);
    world.AddSystem<whittle::RenderSystem>(std::make_unique<whittle::NullRenderBackend>());
    world.SetInputFeed([&script] { script.Feed(whittle::Time::time()); });
    whittle::SceneManager::LoadSceneNow(0);

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.Step(kStep);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    fs::remove_all(data);
}
BENCHMARK(BM_LevelOneStep)->Iterations(kLevelOneFrames)->Unit(benchmark::kMillisecond);

}  // namespace
