#include <exception>
#include <string>

#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "flow/Autoplayer.h"
#include "flow/DataManager.h"
#include "flow/GameManager.h"
#include "platform/core/Input.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/AssetCache.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldSetup.h"
#include "platform/services/Advertising.h"
#include "platform/services/Haptics.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/services/PublisherAnalytics.h"
#include "platform/settings/Settings.h"

namespace whittle::fuzz {
namespace {
constexpr std::string_view kSeparator = "\n---\n";
// Long enough for the scene's first level part to be activated (1.2 s) and played by its own
// autoplay events for a few seconds, so the stations' frame updates and trigger contacts run.
constexpr int kFrames = 300;

// The game's textures, and the prefabs of the input.
const std::filesystem::path& AssetDir() {
    static const std::filesystem::path dir = [] {
        auto d = FuzzScratch::Dir() / "assets";
        std::filesystem::create_directories(d);
        std::filesystem::copy(std::filesystem::path(WHITTLE_ASSET_DIR) / "textures", d / "textures",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        return d;
    }();
    return dir;
}

void ResetProcessState() {
    Time::Reset();
    Input::Reset();
    Screen::SetSize(540, 960);
    Random::Seed(1);
    std::filesystem::remove_all(FuzzScratch::Dir() / "data");  // the analytics files start afresh
    Paths::SetDataDir(FuzzScratch::Dir() / "data");
    Settings::Reload();
    GameManager::ResetForTests();
    Advertising::Reset();
    Haptics::Reset();
    ProgressionAnalytics::Reset();
    PublisherAnalytics::Reset();
    SceneManager::Reset();
    Paths::SetAssetDir(AssetDir());
}
}  // namespace

// The scene comes first; every further part after a line "---" is the prefab prefabs/N.json.
void SceneWithPrefabs(std::string_view input) {
    ResetProcessState();
    std::filesystem::remove_all(AssetDir() / "prefabs");
    size_t end = input.find(kSeparator);
    const std::string_view scene = input.substr(0, end);
    for (int n = 0; end != std::string_view::npos; ++n) {
        const size_t start = end + kSeparator.size();
        end = input.find(kSeparator, start);
        FuzzScratch::Write(AssetDir() / "prefabs" / (std::to_string(n) + ".json"),
                           input.substr(start, end == std::string_view::npos ? end : end - start));
    }
    FuzzScratch::Write(AssetDir() / "scenes/fuzz.json", scene);
    World world;
    WorldSetup::InstallSystems(world);
    // As the game opens a scene alone: the launch scene's DataManager comes first, and the built-in
    // player plays the scene's own events.
    world.CreateObject("launch services").Add<DataManager>().PlayAlone("scenes/fuzz.json");
    Autoplayer autoplayer;
    world.SetInputFeed([&autoplayer] { autoplayer.Feed(); });
    try {
        world.Commit(SceneLoader(world).Stage(AssetDir() / "scenes/fuzz.json"));
    } catch (const SceneError&) {
        return;
    }
    for (int i = 0; i < kFrames; ++i) world.Step(1.0 / 60.0);
}

}  // namespace whittle::fuzz
