#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LevelOne.h"
#include "Quantile.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/OffscreenContext.h"

namespace {
namespace fs = std::filesystem;
using whittle::LevelOne;
using whittle::Quantile;

void TimedStep(LevelOne& level, std::vector<double>& milliseconds) {
    const auto start = std::chrono::steady_clock::now();
    level.world().Step(LevelOne::kStep);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Report(benchmark::State& state, const std::vector<double>& milliseconds) {
    state.counters["median_ms"] = Quantile(milliseconds, 0.5);
    state.counters["p99_ms"] = Quantile(milliseconds, 0.99);
}

// One undrawn step per iteration, by a thread that never sleeps: the native figure that the
// WebAssembly step harness (whittle_level_steps) is held against.
void BM_LevelOneStep(benchmark::State& state) {
    LevelOne level(fs::temp_directory_path() / "whittle-level-bench");
    std::vector<double> milliseconds;
    for (auto _ : state) TimedStep(level, milliseconds);
    Report(state, milliseconds);
}
BENCHMARK(BM_LevelOneStep)->Iterations(LevelOne::kFrames)->Unit(benchmark::kMillisecond);

// The same steps in the rhythm of bench/web/page_steps.mjs (six steps a frame): each 1/60 s frame
// runs five undrawn steps, timed, then one drawn by the software renderer into an offscreen
// framebuffer and waited for, as a window's buffer swap waits for it, and the thread sleeps until
// the next frame is due. A thread that wakes from sleep starts slower, so this is the native
// figure that the page's timed steps (whittle_timed_step) are held against.
void BM_LevelOneInFrames(benchmark::State& state) {
    constexpr int kStepsPerFrame = 6;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    std::string problem;
    auto offscreen = whittle::OffscreenContext::Create(540, 960, problem);
    if (!offscreen) return state.SkipWithError(("no offscreen context: " + problem).c_str());
    auto gl = std::make_unique<whittle::GLRenderBackend>();
    gl->SetTarget(offscreen->framebuffer());
    std::unique_ptr<whittle::RenderBackend> drawing = std::move(gl);

    LevelOne level(fs::temp_directory_path() / "whittle-level-frames-bench");
    std::vector<double> milliseconds;
    for (auto _ : state) {
        auto due = std::chrono::steady_clock::now();
        for (int frame = 0; frame < LevelOne::kFrames / kStepsPerFrame; ++frame) {
            for (int i = 1; i < kStepsPerFrame; ++i) TimedStep(level, milliseconds);
            drawing = level.render().SetBackend(std::move(drawing));
            level.world().Step(LevelOne::kStep);
            glFinish();
            drawing = level.render().SetBackend(std::move(drawing));
            // As an animation frame: the next one is due at the first frame boundary still ahead.
            do due += kFrame;
            while (due < std::chrono::steady_clock::now());
            std::this_thread::sleep_until(due);
        }
    }
    Report(state, milliseconds);
}
BENCHMARK(BM_LevelOneInFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
