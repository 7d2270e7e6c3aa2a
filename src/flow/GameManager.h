#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace whittle {

// The process-wide game state and its start and finish events.
class GameManager : public Component {
public:
    enum class State { Paused = 0, Started = 1, Finished = 2 };

    static Ref<GameManager> instance;
    static Event<> OnLevelFinish;
    static Event<> OnLevelStart;

    static State state();
    static void SetState(State value);

    void Awake() override;
    void GameWinFunction();
    void GameFailFunction();

    static void ResetForTests();

private:
    static State _state;
};

}  // namespace whittle
