#include "Runner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "InputScript.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldSetup.h"
#include "platform/settings/Settings.h"

namespace whittle {
namespace {
constexpr double kDefaultHeadlessSeconds = 10;

int Fail(const std::string& line) {
    std::fprintf(stderr, "whittle: %s\n", line.c_str());
    return 2;
}

// Creates the folder only after everything else was checked, so a bad command writes nothing.
bool PrepareDataDir(const std::filesystem::path& dir, std::string& problem) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        problem = "cannot create the data directory " + dir.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}
}  // namespace

int Runner::Run() {
    if (!options_.headless) return Fail("the window is not available in this build; run with --headless");
    return RunHeadless();
}

long Runner::FramesToRun() const {
    if (options_.frames) return *options_.frames;
    double seconds = options_.seconds.value_or(kDefaultHeadlessSeconds);
    return static_cast<long>(std::ceil(seconds / options_.dt - Time::kTolerance));
}

int Runner::RunHeadless() {
    InputScript script;
    try {
        if (!options_.inputFile.empty()) script = InputScript::Load(options_.inputFile);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    if (!options_.assetDir.empty()) Paths::SetAssetDir(options_.assetDir);
    try {
        SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    std::filesystem::path dataDir = options_.dataDir.empty() ? Paths::DefaultDataDir() : std::filesystem::path(options_.dataDir);
    std::string problem;
    if (!PrepareDataDir(dataDir, problem)) return Fail(problem);
    Paths::SetDataDir(dataDir);
    Settings::Reload();
    Random::Seed(options_.seed);
    Screen::SetSize(options_.width, options_.height);
    Time::Reset();

    World world;
    WorldSetup::InstallSystems(world);
    world.SetInputFeed([&script] { script.Feed(Time::time()); });
    try {
        SceneManager::LoadSceneNow(0);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    long frames = FramesToRun();
    for (long f = 0; f < frames; ++f) world.Step(options_.dt);
    return 0;
}

}  // namespace whittle
