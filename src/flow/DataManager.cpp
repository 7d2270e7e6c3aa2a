/*
 * Keeps the stored level count and reports the start and end of levels and their parts to two
 * analytics services. On start the component brings up the services and runs the same sequence
 * that later ends each level. NextLevel runs that sequence again, while NextPart reports the steps
 * within a level under the current count. The two start times feed the scores, so a completion has
 * to be reported before its start time is overwritten.
 */
#include "flow/DataManager.h"

#include <limits>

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

namespace {
// The level count stops at the largest stored integer rather than wrap.
int SaturatedNext(int n) { return n == std::numeric_limits<int>::max() ? n : n + 1; }
}  // namespace

void DataManager::Awake() {
    // Only the instance that claims the singleton is kept across scene loads.
    if (ClaimSingleton(singleton, *this)) KeepAcrossLoads(object());
}

void DataManager::Start() {
    AdvertisingStart::Run();
    ProgressionAnalytics::Initialize();
    PublisherAnalytics::GameStart();
    if (!Settings::HasKey("Level")) Settings::SetInt("Level", 0);
    // A scene opened alone is already loaded, so the first run skips the load. PlayAlone must
    // therefore be called before Start.
    StartSequence(NextLevelStream(aloneScene_.empty()));
}

void DataManager::NextLevel() {
    if (levelEnding_) {
        Log::Debug("DataManager: the level is already ending; the second request is ignored");
        return;
    }
    StartSequence(NextLevelStream(true));
}

void DataManager::PlayAlone(std::string sceneFile) { aloneScene_ = std::move(sceneFile); }

Sequence DataManager::NextLevelStream(bool loadLevelScene) {
    // Stays set until a frame after the load request, so a repeated NextLevel cannot count the
    // same level twice.
    levelEnding_ = true;
    int n = Settings::GetInt("Level");
    // A count of 0 means no level has begun, so there is nothing to complete. With 3 stored, level
    // 3 is completed, 4 is stored and level 4 starts.
    if (n != 0) {
        PublisherAnalytics::LevelComplete(n, 6, std::nullopt, "", "", "6", "", "", "");
        ProgressionAnalytics::Event(ProgressionStatus::Complete, ProgressTexts::PartText(n, 6),
                                    ProgressTexts::Score(Time::time(), startTime));
        ProgressionAnalytics::Event(ProgressionStatus::Complete, ProgressTexts::LevelText(n),
                                    ProgressTexts::Score(Time::time(), levelStartTime));
    }
    const int next = SaturatedNext(n);
    // Stored before the scene loads, so that objects enabled in the new scene, such as the day
    // label, read the new count.
    Settings::SetInt("Level", next);
    ProgressionAnalytics::Event(ProgressionStatus::Start, ProgressTexts::LevelText(next));
    PublisherAnalytics::LevelStart(next, 0, std::nullopt, "", "", "", "", "");
    levelStartTime = Time::time();
    co_await Wait(0.1);
    if (loadLevelScene) LoadLevelScene();
    co_await NextFrame();  // the load happens at the end of this frame
    levelEnding_ = false;
}

void DataManager::LoadLevelScene() {
    if (aloneScene_.empty()) return SceneManager::LoadScene(1);
    // The callback runs later, so it holds its own copy of the file name and handles a failed load
    // itself.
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
    // Part 0 has no part before it to complete. For i = 3, part 2 is completed with the time since
    // its start, then part 3 starts.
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
