/*
 * Carries a run from its options to its exit code, either headless at a fixed frame time or in a
 * window. Both ways go through Prepare, a renderer where one is needed, PrepareData and
 * StartWorld, and then step the world until a frame count, a time, a level count or the closed
 * window ends the run. A setup step returns an empty optional to go on, or the exit code to stop
 * with. PrepareData creates the data folder, so the checks and the renderer come before it.
 */
#include "Runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <thread>

#include "OnDemandBackend.h"
#include "flow/DataManager.h"
#include "flow/Manager.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenCover.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldSetup.h"
#include "platform/settings/Settings.h"
#include "platform/window/FpsCounter.h"
#include "platform/window/FramePacer.h"
#include "platform/window/GameWindow.h"
#include "platform/window/GameSound.h"
#include "platform/window/LoadCurtain.h"

namespace whittle {
namespace {
// Used when neither --seconds nor --frames is given and autoplay does not decide the end.
constexpr double kDefaultHeadlessSeconds = 10;
constexpr double kLongestFrame = 0.1;  // a stall (debugger, dragging the window) is not a leap
constexpr int kRestingWaitMilliseconds = 250;
constexpr auto kHeldFrame = std::chrono::microseconds(16'667);  // a fade's frames without vsync (Xvfb)

// Returns the exit code for bad input or setup, so a caller can print and leave in one statement.
int Fail(const std::string& line) {
    std::fprintf(stderr, "whittle: %s\n", line.c_str());
    return 2;
}

// Creates the folder only after everything else was checked, so a bad command writes nothing.
bool PrepareDataDir(const std::filesystem::path& dir, std::string& problem) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status looks at the link itself while exists follows it, so the two together find a
    // link whose target is missing.
    if (fs::is_symlink(fs::symlink_status(dir, ec)) && !fs::exists(dir, ec)) {
        problem = "the data directory " + dir.string() + " is a symlink to " + fs::read_symlink(dir, ec).string() +
                  ", which does not exist";
        return false;
    }
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        problem = "the data directory " + dir.string() + " is a file, not a folder";
        return false;
    }
    // A folder that is already there is no error here, so an existing data folder passes.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        problem = "cannot create the data directory " + dir.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

// Compares the resolved files instead of the text given. A path that does not resolve counts as
// another scene.
bool IsLaunchScene(const std::string& assetPath) {
    std::string problem;
    auto file = Paths::AssetFile(assetPath, problem);
    auto launch = Paths::AssetFile(SceneManager::build().scenes.front(), problem);
    return file && launch && *file == *launch;
}

// One line on stderr and exit 1: the built-in player could not finish.
int Stall(const std::string& line) {
    std::fprintf(stderr, "whittle: autoplay: %s\n", line.c_str());
    return 1;
}

// The fade over a scene switch, up to and with its load: the world stands still meanwhile.
void ShowSwitch(GameWindow& window, LoadCurtain& curtain) {
    auto next = std::chrono::steady_clock::now();
    while (!curtain.HeldFrame()) {
        window.Present();
        // Each deadline is counted from the one before, not from now, so the time Present takes
        // does not add up. When Present has already waited past the deadline for vsync, the sleep
        // returns at once.
        next += kHeldFrame;
        std::this_thread::sleep_until(next);
    }
}

// Reads back what the renderer last drew, so it must follow a frame that was really drawn with
// OpenGL. Returns 0, or the code of Fail.
int SaveScreenshot(const GLRenderBackend& gl, const std::string& file) {
    std::string problem;
    if (!Screenshot::WritePng(file, Screen::width(), Screen::height(), gl.ReadPixels(Screen::width(), Screen::height()),
                              problem))
        return Fail(problem);
    return 0;
}
}  // namespace

int Runner::Run() {
    Log::SetVerbose(options_.verbose);
    return options_.headless ? RunHeadless() : RunWindow();
}

long Runner::FramesToRun() const {
    // Stands for no limit: the headless loop is then left through AfterAutoplayFrame.
    if (RunsUntilLevels()) return std::numeric_limits<long>::max();
    if (options_.frames) return *options_.frames;
    double seconds = options_.seconds.value_or(kDefaultHeadlessSeconds);
    // A part of a frame counts as a whole one: 1 second at --dt 0.3 is 3.33, so 4 frames. The
    // tolerance keeps a quotient that rounding left just above 600 from becoming 601.
    return static_cast<long>(std::ceil(seconds / options_.dt - Time::kTolerance));
}

std::optional<int> Runner::Prepare(InputScript& script) {
    try {
        if (!options_.inputFile.empty()) script = InputScript::Load(options_.inputFile);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // Must come before the build list is read, which is looked up in the asset folder.
    if (!options_.assetDir.empty()) Paths::SetAssetDir(options_.assetDir);
    try {
        SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // Check also runs on an empty path; its answer counts only when --shots was given.
    if (auto problem = ShotFolder::Check(options_.shotsDir); problem && !options_.shotsDir.empty())
        return Fail(*problem);
    if (std::string problem; !options_.memoryLog.empty() && !memoryLog_.Open(options_.memoryLog, problem))
        return Fail(problem);
    return CheckSceneOption();
}

std::optional<int> Runner::CheckSceneOption() const {
    if (options_.scene.empty()) return std::nullopt;
    std::string problem;
    auto file = Paths::AssetFile(options_.scene, problem);
    if (!file) return Fail("--scene: " + problem);
    if (!std::filesystem::is_regular_file(*file))
        return Fail("--scene: there is no scene file assets/" + options_.scene);
    return std::nullopt;
}

std::optional<int> Runner::PrepareData() {
    std::filesystem::path dataDir =
        options_.dataDir.empty() ? Paths::DefaultDataDir() : std::filesystem::path(options_.dataDir);
    std::string problem;
    if (!PrepareDataDir(dataDir, problem)) return Fail(problem);
    // The lock is taken before the settings are read, so a run that cannot get it stops without
    // touching them.
    if (!dataLock_.Acquire(dataDir, problem)) return Fail(problem);
    Paths::SetDataDir(dataDir);
    if (!options_.shotsDir.empty() && !shots_.Open(options_.shotsDir, problem)) return Fail(problem);
    Settings::Reload();
    if (options_.level) {
        // A launch whose stored count is one less plays level N; the player's file keeps their own count.
        Settings::KeepInMemory();
        // --level 3 stores 2, and the smallest level the command line takes, 1, stores 0.
        Settings::SetInt("Level", *options_.level - 1);
    }
    // Seed, screen size and clock are shared by the whole process and are set before the world
    // exists, so the first scene already loads with them.
    Random::Seed(options_.seed);
    Screen::SetSize(options_.width, options_.height);
    Time::Reset();
    return std::nullopt;
}

std::optional<int> Runner::StartWorld(World& world, InputScript& script, OnDemandBackend* onDemand) {
    // The feed keeps references to this runner and the script, so both must outlive the world's
    // last step. Both callers declare the script before the world, which is therefore destroyed
    // first.
    world.SetInputFeed([this, &script, onDemand] {
        // The script's clock is the game's, but runs on while the settings panel holds the game
        // still, so a press that closes the panel comes when it was made.
        if (recorder_.open()) recorder_.Take(Time::unscaledTime());
        // Without --input the script is empty and this queues nothing, which leaves the pointer to
        // the window.
        if (!options_.autoplay) return script.Feed(Time::unscaledTime());
        autoplayer_.Feed();
        // Asks for a real drawing while the frame is still at its input, so that
        // AfterAutoplayFrame finds the picture after the step. A window run passes null here, as
        // it draws with OpenGL without being asked.
        if (onDemand && shots_.open() && !autoplayer_.shotsDue().empty()) onDemand->DrawNextFrame();
    });
    try {
        // Naming the launch scene is the same as naming none, which spares loading it a second
        // time as a scene of its own.
        if (options_.scene.empty() || IsLaunchScene(options_.scene)) {
            SceneManager::LoadSceneNow(0);
            return std::nullopt;
        }
        return OpenSceneAlone();
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

// The launch scene's services (the objects it keeps across loads) come first, then the scene
// itself, so a level scene opened alone plays as it does after the launch.
std::optional<int> Runner::OpenSceneAlone() {
    SceneManager::LoadSceneNow(0);
    // Told before the scene is loaded, so the DataManager already knows of it when the scene's
    // objects come up.
    if (DataManager::singleton.alive()) DataManager::singleton->PlayAlone(options_.scene);
    SceneManager::LoadSceneFileNow(options_.scene);
    // A scene with a Manager cannot go on without a DataManager, so the run ends here with a
    // message instead of in its first frames.
    if (Manager::singleton.alive() && !DataManager::singleton.alive())
        return Fail("--scene " + options_.scene + ": its level sequencer needs the DataManager of the launch scene " +
                    SceneManager::build().scenes.front() + ", which has none");
    if (options_.autoplay && !Manager::singleton.alive())
        return Fail("--autoplay: the scene " + options_.scene + " has no level sequencer (Manager) to play");
    return std::nullopt;
}

int Runner::RunHeadless() {
    InputScript script;
    if (auto failed = Prepare(script)) return *failed;
    // The GPU is touched only for a screenshot, and then only in the last frame.
    std::unique_ptr<OffscreenContext> offscreen;
    // Declared after the context, and later moved into the world, which is declared later still,
    // so the renderer is destroyed while its context exists.
    std::unique_ptr<GLRenderBackend> gl;
    if (!options_.screenshot.empty() || !options_.shotsDir.empty()) {
        std::string problem;
        offscreen = OffscreenContext::Create(options_.width, options_.height, problem);
        if (!offscreen) return Fail(problem);
        try {
            gl = std::make_unique<GLRenderBackend>();
        } catch (const std::exception& e) {
            return Fail(e.what());
        }
        gl->SetTarget(offscreen->framebuffer());
    }
    if (auto failed = PrepareData()) return *failed;
    // The raw pointers are taken before each move, since ownership passes to the wrapper and then
    // to the world's render system. This one is null when neither --screenshot nor --shots was
    // given.
    GLRenderBackend* glBackend = gl.get();

    auto backend = std::make_unique<OnDemandBackend>(std::move(gl));
    OnDemandBackend* onDemand = backend.get();

    World world;
    WorldSetup::InstallSystems(world);
    world.AddSystem<RenderSystem>(std::move(backend));
    if (auto failed = StartWorld(world, script, onDemand)) return *failed;
    long frames = FramesToRun();
    for (long f = 0; f < frames; ++f) {
        // Marked before the step that draws it: with --frames 3 that is the step at f == 2.
        if (f == frames - 1 && !options_.screenshot.empty()) onDemand->DrawNextFrame();
        world.Step(options_.dt);
        if (!options_.autoplay) continue;
        if (auto over = AfterAutoplayFrame(glBackend)) return *over;
    }
    // A screenshot option made the renderer above, so the pointer is not null here.
    return options_.screenshot.empty() ? 0 : SaveScreenshot(*glBackend, options_.screenshot);
}

int Runner::RunWindow() {
    InputScript script;
    if (auto failed = Prepare(script)) return *failed;
    if (std::string problem; !options_.recordFile.empty() && !recorder_.Open(options_.recordFile, problem))
        return Fail(problem);
    std::string problem;
    // The window comes before the renderer, which needs an OpenGL context to start, and is
    // declared first so that it is destroyed last.
    auto window = GameWindow::Open("Whittle", options_.width, options_.height, problem);
    if (!window) return Fail(problem);
    std::unique_ptr<GLRenderBackend> gl;
    try {
        gl = std::make_unique<GLRenderBackend>();
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    if (auto failed = PrepareData()) return *failed;
    GLRenderBackend* glBackend = gl.get();
    GameSound sound;
    FpsCounter fps;

    World world;
    WorldSetup::InstallSystems(world);
    auto& render = world.AddSystem<RenderSystem>(std::move(gl));
    // The hook refers to the local counter, which is declared before the world and so outlives it.
    if (options_.showFps) render.SetOverlayHook([&fps] { fps.Draw(); });
    if (auto failed = StartWorld(world, script, nullptr)) return *failed;

    // --seconds (game time) or --frames end a window run too, handy with --screenshot.
    // The built-in player keeps the fixed frame time, so it plays as it does headless.
    // So does a recorded session, which then replays headless frame for frame.
    FramePacer pacer(options_.dt, kLongestFrame, options_.autoplay || recorder_.open());
    ScreenCover cover(*glBackend);
    LoadCurtain curtain(world, &cover, [&window] { return window->Seconds(); });
    int code = WindowLoop(*window, world, pacer, fps, glBackend, curtain);
    // Saves however the loop ended, also when the player closed the window. A failed save replaces
    // the loop's code with 2.
    if (std::string problem; recorder_.open() && !recorder_.Save(problem)) return Fail(problem);
    return code;
}

int Runner::WindowLoop(GameWindow& window, World& world, FramePacer& pacer, FpsCounter& fps,
                       const GLRenderBackend* glBackend, LoadCurtain& curtain) {
    // The count goes up after a step and not in the loop header, so passes with a hidden window do
    // not use up --frames.
    for (long f = 0;;) {
        if (!window.PollEvents()) return 0;
        std::optional<double> step = pacer.Next(window.shown(), window.Seconds());
        if (!step) {
            // Minimised or hidden: nothing is stepped or drawn until the window is shown again.
            window.WaitForEvents(kRestingWaitMilliseconds);
            continue;
        }
        // The readout counts the frames shown, whatever game time each one steps.
        if (pacer.realGap() > 0) fps.Tick(pacer.realGap());
        world.Step(*step);
        ++f;
        curtain.AfterStep();
        if (curtain.holding()) {
            ShowSwitch(window, curtain);
            // The fade and the load took real time; restarting the pacer keeps that gap out of the
            // next step.
            pacer.Restart();
        }
        if (options_.autoplay)
            if (auto over = AfterAutoplayFrame(glBackend)) return *over;
        // The seconds test allows the same tolerance as FramesToRun. With neither option this
        // stays false, and the run goes on until the window is closed or autoplay is over.
        bool lastFrame = options_.frames ? f >= *options_.frames
                                         : options_.seconds && Time::time() >= *options_.seconds - Time::kTolerance;
        if (lastFrame && !options_.screenshot.empty()) {
            // Read before Present, because a buffer swap may leave the drawn picture undefined.
            if (int code = SaveScreenshot(*glBackend, options_.screenshot)) return code;
        }
        curtain.DrawOver();  // after the shots, which keep the game's own picture
        window.Present();
        if (lastFrame) return 0;
    }
}

std::optional<int> Runner::AfterAutoplayFrame(const GLRenderBackend* gl) {
    for (const std::string& name : autoplayer_.shotsDue()) {
        if (!gl || !shots_.open()) break;
        std::string problem;
        auto png = Screenshot::EncodePng(Screen::width(), Screen::height(),
                                         gl->ReadPixels(Screen::width(), Screen::height()), problem);
        // An empty result means the encoding failed, with the reason in problem.
        if (png.empty() || !shots_.Write(name, png, problem)) return Fail(problem);
    }
    // Called after every autoplay frame and before the exits below, so the level that ends the run
    // still gets its line.
    memoryLog_.Record(autoplayer_.levelsCompleted());
    // Tested before the level count, so a stall in the same frame ends the run with 1, not 0.
    if (std::string stalled = autoplayer_.Stalled(); !stalled.empty()) return Stall(stalled);
    // Without --levels one completed level is enough. This also ends a run with --seconds or
    // --frames that gets there sooner.
    if (autoplayer_.levelsCompleted() >= options_.levels.value_or(1)) return 0;
    return std::nullopt;
}

}  // namespace whittle
