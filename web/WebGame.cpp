#include "WebGame.h"

#include <emscripten.h>
#include <emscripten/console.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenCover.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldSetup.h"
#include "platform/settings/Settings.h"
#include "platform/window/GameWindow.h"
#include "platform/window/LoadCurtain.h"
#include "platform/window/WebCanvas.h"
#include "platform/window/WebHaptics.h"
#include "platform/window/WebSound.h"

namespace whittle {
namespace {
constexpr double kLongestFrame = 0.1;  // a hidden tab's pause is not a leap
constexpr int kMostStepsPerFrame = 16;
constexpr const char* kAssetDir = "/assets";
// web/storage.js mounts IndexedDB here before main.
constexpr const char* kDataDir = "/data";

// The game's lines go to the page's console at their own level: only a failure is an error there.
void ToConsole(const std::string& level, const std::string& line) {
    const std::string text = "[" + level + "] " + line;
    if (level == "error") emscripten_console_error(text.c_str());
    else if (level == "warning") emscripten_console_warn(text.c_str());
    else emscripten_console_log(text.c_str());
}

bool Fail(const std::string& line) {
    std::fprintf(stderr, "whittle: %s\n", line.c_str());
    return false;
}
}  // namespace

WebGame::WebGame(CommandLine options, bool fixedStep)
    : options_(std::move(options)), pacer_(options_.dt, kLongestFrame, fixedStep) {}
WebGame::~WebGame() = default;

bool WebGame::Start() {
    Log::SetSink(ToConsole);
    Log::SetVerbose(options_.verbose);  // the page's console shows the game's debug lines only when asked
    Paths::SetAssetDir(kAssetDir);
    Paths::SetDataDir(kDataDir);
    std::string problem;
    window_ = GameWindow::Open("Whittle", options_.width, options_.height, problem);
    if (!window_) return Fail(problem);
    try {
        SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
        auto gl = std::make_unique<GLRenderBackend>();
        Settings::Reload();
        Random::Seed(options_.seed);
        Time::Reset();
        haptics_ = std::make_unique<WebHaptics>();
        sound_ = std::make_unique<WebSound>();
        world_ = std::make_unique<World>();
        WorldSetup::InstallSystems(*world_);
        cover_ = std::make_unique<ScreenCover>(*gl);
        render_ = &world_->AddSystem<RenderSystem>(std::move(gl));
        curtain_ = std::make_unique<LoadCurtain>(*world_, cover_.get(), [this] { return window_->Seconds(); });
        undrawn_ = std::make_unique<NullRenderBackend>();
        stepsPerFrame_ = std::clamp(EM_ASM_INT({ return Module.whittleStepsPerFrame | 0; }), 1, kMostStepsPerFrame);
        if (EM_ASM_INT({ return Module.whittleWatch ? 1 : 0; })) watch_ = std::make_unique<StepWatch>();
        // Step 1 reads the pointer: the page's script hook first, then the queued browser events.
        world_->SetInputFeed([this] {
            EM_ASM({ if (Module.whittleBeforeInput) Module.whittleBeforeInput($0); }, Time::time());
            window_->PollEvents();
        });
        SceneManager::LoadSceneNow(0);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return true;
}

void WebGame::Frame() {
    // The page lays the canvas out between animation frames: one fit a frame sees every change,
    // where one a step would ask the page for its layout again in every step.
    WebCanvas::Fit();
    // A scene switch: the fade's frames come first, without a step; the one after the full cover
    // was shown runs the load (the cover stays on the page meanwhile) and steps on.
    if (curtain_->holding()) {
        if (!window_->shown() || !curtain_->HeldFrame()) return;
        pacer_.Restart();
    }
    // A hidden page steps and draws nothing; shown again, it goes on with one ordinary step.
    const std::optional<double> next = pacer_.Next(window_->shown(), window_->Seconds());
    if (!next) return;
    const double step = *next;
    for (int i = 1; i < stepsPerFrame_ && !world_->loadHeld(); ++i) StepUndrawn(step);
    const bool drawn = !world_->loadHeld();
    if (drawn) {
        world_->Step(step);
        Watch();
    }
    curtain_->AfterStep(drawn);
    curtain_->DrawOver();
    ++frames_;
}

void WebGame::CancelPress() {
    if (window_) window_->CancelPress();
}

void WebGame::StepUndrawn(double step) {
    undrawn_ = render_->SetBackend(std::move(undrawn_));
    const double start = emscripten_get_now();
    world_->Step(step);
    stepMilliseconds_.push_back(emscripten_get_now() - start);
    undrawn_ = render_->SetBackend(std::move(undrawn_));
    Watch();
}

void WebGame::Watch() {
    if (watch_) watch_->Record();
}

}  // namespace whittle
