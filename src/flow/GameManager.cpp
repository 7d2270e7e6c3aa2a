#include "flow/GameManager.h"

#include <algorithm>

#include "flow/UIManager.h"
#include "platform/scene/Registry.h"
#include "platform/services/PublisherAnalytics.h"

namespace whittle {

Ref<GameManager> GameManager::instance;
GameManager::Event GameManager::OnLevelFinish;
GameManager::Event GameManager::OnLevelStart;
GameManager::State GameManager::_state = GameManager::State::Paused;

void GameManager::Event::Subscribe(EmptyHandler handler, std::weak_ptr<const void> owner) {
    bool owned = !owner.expired();
    listeners_.push_back({std::move(handler), std::move(owner), owned});
}

void GameManager::Event::Unsubscribe(const std::weak_ptr<const void>& owner) {
    std::erase_if(listeners_, [&](const Listener& l) {
        return l.owned && !l.owner.owner_before(owner) && !owner.owner_before(l.owner);
    });
}

bool GameManager::Event::hasListeners() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const Listener& l) { return !l.owned || !l.owner.expired(); });
}

void GameManager::Event::Raise() const {
    auto listeners = listeners_;
    for (const Listener& l : listeners)
        if (!l.owned || !l.owner.expired()) l.handler();
}

GameManager::State GameManager::state() { return _state; }

void GameManager::SetState(State value) {
    _state = value;
    if (value == State::Finished && OnLevelFinish.hasListeners()) OnLevelFinish.Raise();
    if (value == State::Started && OnLevelStart.hasListeners()) OnLevelStart.Raise();
}

void GameManager::Awake() {
    if (!instance.alive()) instance = this;
    _state = State::Paused;
    PublisherAnalytics::HideDebugPanel();
}

void GameManager::GameWinFunction() {
    UIManager::Instance->EnableUI(true);
    SetState(State::Finished);
}

void GameManager::GameFailFunction() {
    UIManager::Instance->EnableUI(false);
    SetState(State::Finished);
}

void GameManager::ResetForTests() {
    instance = nullptr;
    OnLevelFinish.Clear();
    OnLevelStart.Clear();
    _state = State::Paused;
}

WHITTLE_COMPONENT(GameManager) {
    type.Needs<UIManager>()
        .Operation("GameWinFunction", &GameManager::GameWinFunction)
        .Operation("GameFailFunction", &GameManager::GameFailFunction);
}

}  // namespace whittle
