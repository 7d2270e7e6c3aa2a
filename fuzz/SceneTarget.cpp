#include <exception>
#include <string>

#include "FuzzScratch.h"
#include "FuzzTargets.h"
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
#include "platform/settings/Settings.h"

namespace whittle::fuzz {
namespace {
constexpr std::string_view kSeparator = "\n---\n";
constexpr int kFrames = 3;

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
    Paths::SetDataDir(FuzzScratch::Dir() / "data");
    Settings::Reload();
    GameManager::ResetForTests();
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
    try {
        world.Commit(SceneLoader(world).Stage(AssetDir() / "scenes/fuzz.json"));
    } catch (const SceneError&) {
        return;
    }
    for (int i = 0; i < kFrames; ++i) world.Step(1.0 / 60.0);
}

}  // namespace whittle::fuzz
