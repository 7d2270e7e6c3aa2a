#include "flow/DataManager.h"

#include "flow/AdvertisingStart.h"
#include "flow/ProgressTexts.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/core/Singleton.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/services/PublisherAnalytics.h"
#include "platform/settings/Settings.h"

namespace whittle {

Ref<DataManager> DataManager::singleton;

void DataManager::Awake() {
    if (ClaimSingleton(singleton, *this)) KeepAcrossLoads(object());
}

void DataManager::Start() {
    AdvertisingStart::Run();
    ProgressionAnalytics::Initialize();
    PublisherAnalytics::GameStart();
    if (!Settings::HasKey("Level")) Settings::SetInt("Level", 0);
    StartSequence(NextLevelStream(aloneScene_.empty()));
}

void DataManager::NextLevel() { StartSequence(NextLevelStream(true)); }

void DataManager::PlayAlone(std::string sceneFile) { aloneScene_ = std::move(sceneFile); }

Sequence DataManager::NextLevelStream(bool loadLevelScene) {
    int n = Settings::GetInt("Level");
    if (n != 0) {
        PublisherAnalytics::LevelComplete(n, 6, std::nullopt, "", "", "6", "", "", "");
        ProgressionAnalytics::Event(ProgressionStatus::Complete, ProgressTexts::PartText(n, 6),
                                    ProgressTexts::Score(Time::time(), startTime));
        ProgressionAnalytics::Event(ProgressionStatus::Complete, ProgressTexts::LevelText(n),
                                    ProgressTexts::Score(Time::time(), levelStartTime));
    }
    Settings::SetInt("Level", n + 1);
    ProgressionAnalytics::Event(ProgressionStatus::Start, ProgressTexts::LevelText(n + 1));
    PublisherAnalytics::LevelStart(n + 1, 0, std::nullopt, "", "", "", "", "");
    levelStartTime = Time::time();
    co_await Wait(0.1);
    if (loadLevelScene) LoadLevelScene();
}

void DataManager::LoadLevelScene() {
    if (aloneScene_.empty()) return SceneManager::LoadScene(1);
    World::current().RequestLoad([file = aloneScene_] {
        try {
            SceneManager::LoadSceneFileNow(file);
        } catch (const SceneError& e) {
            Log::Error(std::string("cannot load the scene: ") + e.what());
        }
    });
}

void DataManager::NextPart(int i) {
    int n = Settings::GetInt("Level");
    if (i != 0) {
        PublisherAnalytics::LevelComplete(n, i - 1, std::nullopt, "", "", std::to_string(i - 1), "", "", "");
        ProgressionAnalytics::Event(ProgressionStatus::Complete, ProgressTexts::PartText(n, i - 1),
                                    ProgressTexts::Score(Time::time(), startTime));
    }
    PublisherAnalytics::LevelStart(n, i, std::nullopt, "", "", "", std::to_string(i), "");
    startTime = Time::time();
    ProgressionAnalytics::Event(ProgressionStatus::Start, ProgressTexts::PartText(n, i));
}

WHITTLE_COMPONENT(DataManager) {}

}  // namespace whittle
