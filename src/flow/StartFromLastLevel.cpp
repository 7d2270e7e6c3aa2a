/*
 * Chooses the scene to resume from the stored index, or stores and uses 1 when there is none, and
 * loads it after a pause.
 */
#include "flow/StartFromLastLevel.h"

#include "flow/AdvertisingStart.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/settings/Settings.h"

namespace whittle {

void StartFromLastLevel::Awake() { ProgressionAnalytics::Initialize(); }

void StartFromLastLevel::Start() {
    AdvertisingStart::Run();
    if (Settings::HasKey("CurrentLevel")) {
        lastLevel = Settings::GetInt("CurrentLevel");
    } else {
        Settings::SetInt("CurrentLevel", 1);
        lastLevel = 1;
    }
    StartSequence(StartLastLevel());
}

Sequence StartFromLastLevel::StartLastLevel() {
    // The index was read before this wait, so a change to the setting meanwhile does not alter the
    // scene loaded.
    co_await Wait(3.2);
    SceneManager::LoadScene(lastLevel);
}

WHITTLE_COMPONENT(StartFromLastLevel) {}

}  // namespace whittle
