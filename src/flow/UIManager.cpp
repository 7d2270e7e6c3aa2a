#include "flow/UIManager.h"

#include "flow/DataManager.h"

#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/Settings.h"

namespace whittle {

Ref<UIManager> UIManager::Instance;

void UIManager::Awake() { Instance = this; }

void UIManager::Start() {
    nextBtn->onClick.AddListener([this] { NextScene(); });
    resetBtn->onClick.AddListener([this] { ResetScene(); });
}

void UIManager::NextScene() {
    // In 64 bits, so the largest stored index wraps to the first level, not to a negative one.
    long long stored = Settings::GetInt("CurrentLevel", 1);
    int next = static_cast<int>((stored + 1) % SceneManager::sceneCountInBuildSettings());
    if (next <= 0) next = 1;
    Settings::SetInt("CurrentLevel", next);
    SceneManager::LoadScene(next);
}

void UIManager::ResetScene() {
    // A scene opened alone has no build index: its DataManager knows the file.
    if (SceneManager::activeSceneBuildIndex() < 0 && DataManager::singleton.alive() &&
        DataManager::singleton->playsAlone())
        return DataManager::singleton->LoadLevelScene();
    SceneManager::LoadScene(SceneManager::activeSceneBuildIndex());
}

void UIManager::EnableUI(bool isWin) { (isWin ? winPanel : failPanel)->SetActive(true); }

WHITTLE_COMPONENT(UIManager) {
    type.Field("winPanel", &UIManager::winPanel)
        .Field("failPanel", &UIManager::failPanel)
        .Field("nextBtn", &UIManager::nextBtn)
        .Field("resetBtn", &UIManager::resetBtn)
        .RequireReferences();
}

}  // namespace whittle
