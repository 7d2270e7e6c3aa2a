#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "FreshGame.h"
#include "Quantile.h"
#include "flow/AutoplayScript.h"
#include "flow/Autoplayer.h"
#include "flow/Manager.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldSetup.h"
#include "platform/window/GameWindow.h"

namespace {

using namespace whittle;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

// The main thread's own processor time: on a busy machine the wall clock also counts the waits
// for a core; the workers' share of a lathe pass is not in it.
double MainThreadMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

struct StationFrames {
    std::vector<double> wall, mainThread;
};
constexpr int kLevels = 3;       // one of each variant
constexpr int kDrawnLevels = 1;  // the software renderer takes minutes for one

std::string ActiveStation() {
    if (!Manager::singleton.alive() || Manager::singleton->activatedPart() < 0) return "";
    const auto& part = Manager::singleton->managers[Manager::singleton->activatedPart()];
    for (const AutoplayScript* script : World::current().FindComponents<AutoplayScript>())
        if (script->part == part.get()) return script->station;
    return "";
}

// Draws each frame into a real window and shows it, for the frame time a player sees.
struct WindowDrawing {
    std::unique_ptr<GameWindow> window;
    std::string problem;

    explicit WindowDrawing(World& world) {
        window = GameWindow::Open("Whittle frame bench", Screen::width(), Screen::height(), problem);
        if (window) world.AddSystem<RenderSystem>(std::make_unique<GLRenderBackend>());
    }
    void Present() {
        window->PollEvents();
        window->Present();
    }
};

// Milliseconds of every frame, by the station in play ("start" before a level's first station,
// "load" for the frames that loaded a scene). Headless, no render system is installed:
// game logic and physics only. With `drawn`, each frame is also drawn into a window and shown.
// The lathe plays at the quality level 1 ships with.
std::map<std::string, StationFrames> PlayLevels(bool drawn, std::string& problem) {
    const fs::path data = fs::temp_directory_path() / ("whittle-bench-" + std::to_string(::getpid()));
    StartFreshGame(data);

    std::map<std::string, StationFrames> frames;
    {
        World world;
        WorldSetup::InstallSystems(world);
        std::optional<WindowDrawing> drawing;
        if (drawn) {
            drawing.emplace(world);
            if (!drawing->window) {
                problem = drawing->problem;
                return {};
            }
        }
        Autoplayer player;
        world.SetInputFeed([&player] { player.Feed(); });
        SceneManager::LoadSceneNow(0);
        const int levels = drawn ? kDrawnLevels : kLevels;
        while (player.levelsCompleted() < levels && player.Stalled().empty()) {
            const std::string active = ActiveStation();
            const uint64_t loads = world.loadsRun();
            const auto start = Clock::now();
            const double startCpu = MainThreadMs();
            world.Step(kFrame);
            if (drawing) drawing->Present();
            // A frame that loaded a scene counts apart, under "load".
            StationFrames& station = frames[world.loadsRun() != loads ? "load" : active.empty() ? "start" : active];
            station.mainThread.push_back(MainThreadMs() - startCpu);
            station.wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    fs::remove_all(data);
    return frames;
}

struct PlayedRun {
    std::map<std::string, StationFrames> frames;
    std::string problem;
};

const PlayedRun& Played(bool drawn) {
    static std::map<bool, PlayedRun> runs;
    auto found = runs.find(drawn);
    if (found != runs.end()) return found->second;
    PlayedRun& run = runs[drawn];
    run.frames = PlayLevels(drawn, run.problem);
    return run;
}

// Per station of level 1's three variants: median, 99th percentile and longest frame, in ms of the
// wall clock, and the main thread's processor time. Run with `taskset -c 0,1` for two cores.
// BM_WindowStationFrame draws into a window as well (a display is needed; under Xvfb with
// LIBGL_ALWAYS_SOFTWARE=1 it is the software renderer).
void BM_StationFrame(benchmark::State& state, const std::string& station, bool drawn) {
    for (auto _ : state) benchmark::DoNotOptimize(Played(drawn));
    const PlayedRun& run = Played(drawn);
    if (!run.problem.empty()) return state.SkipWithError(("no window: " + run.problem).c_str());
    auto found = run.frames.find(station);
    if (found == run.frames.end()) return state.SkipWithError("the station never played");
    const StationFrames& frames = found->second;
    state.counters["frames"] = static_cast<double>(frames.wall.size());
    state.counters["median_ms"] = Quantile(frames.wall, 0.5);
    state.counters["p99_ms"] = Quantile(frames.wall, 0.99);
    state.counters["max_ms"] = Quantile(frames.wall, 1.0);
    state.counters["main_cpu_median_ms"] = Quantile(frames.mainThread, 0.5);
    state.counters["main_cpu_p99_ms"] = Quantile(frames.mainThread, 0.99);
}

const bool registered = [] {
    for (bool drawn : {false, true})
        for (const char* station :
             {"start", "arrival", "lathe", "knife", "slicing", "grater", "table", "finishing", "farewell", "load"})
            benchmark::RegisterBenchmark(
                (std::string(drawn ? "BM_WindowStationFrame/" : "BM_StationFrame/") + station).c_str(), BM_StationFrame,
                std::string(station), drawn)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
