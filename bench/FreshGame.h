#pragma once
#include <filesystem>

#include "platform/core/Input.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/Settings.h"

namespace whittle {

// What a headless play of the shipped game starts from, whatever ran before it in the process: an
// empty data folder, the game's assets and build list, seeded randomness, a phone's screen, game
// time zero and no pointer held or queued.
inline void StartFreshGame(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Paths::SetDataDir(data);
    Paths::SetAssetDir(WHITTLE_ASSET_DIR);
    SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
    Settings::Reload();
    Random::Seed(1);
    Screen::SetSize(540, 960);
    Time::Reset();
    Input::Reset();
}

}  // namespace whittle
