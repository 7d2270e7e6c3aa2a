/*
 * Holds the game state in a static field and raises an event when a level starts or finishes.
 * Winning and failing both lead to the Finished state and differ only in the flag passed to the UI
 * manager.
 */
#include "flow/GameManager.h"

#include "flow/UIManager.h"
#include "platform/core/StaticState.h"
#include "platform/scene/Registry.h"
#include "platform/services/PublisherAnalytics.h"

namespace whittle {

Ref<GameManager> GameManager::instance;
Event<> GameManager::OnLevelFinish;
Event<> GameManager::OnLevelStart;
GameManager::State GameManager::_state = GameManager::State::Paused;

GameManager::State GameManager::state() { return _state; }

void GameManager::SetState(State value) {
    // Stored before the events are raised, so a listener that reads the state sees the new value.
    // Setting the same state again raises its event again.
    _state = value;
    if (value == State::Finished && OnLevelFinish.hasListeners()) OnLevelFinish.Raise();
    if (value == State::Started && OnLevelStart.hasListeners()) OnLevelStart.Raise();
}

void GameManager::Awake() {
    // A living instance keeps its place, but each manager that wakes sets the state back to
    // Paused, without an event.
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

namespace {
// The listeners and state are static and would otherwise carry over from one test to the next.
[[maybe_unused]] const bool gameManagerResets = StaticState::Register(&GameManager::ResetForTests);
}  // namespace

WHITTLE_COMPONENT(GameManager) {
    type.Needs<UIManager>()
        .Operation("GameWinFunction", &GameManager::GameWinFunction)
        .Operation("GameFailFunction", &GameManager::GameFailFunction);
}

}  // namespace whittle
