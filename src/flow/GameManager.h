#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// The process-wide game state and its start and finish events.
class GameManager : public Component {
public:
    enum class State { Paused = 0, Started = 1, Finished = 2 };
    using EmptyHandler = std::function<void()>;

    // Listeners are kept weakly: one whose owner is gone is skipped.
    class Event {
    public:
        void Subscribe(EmptyHandler handler, std::weak_ptr<const void> owner = {});
        void Unsubscribe(const std::weak_ptr<const void>& owner);
        bool hasListeners() const;
        void Raise() const;
        void Clear() { listeners_.clear(); }

    private:
        struct Listener {
            EmptyHandler handler;
            std::weak_ptr<const void> owner;
            bool owned;
        };
        std::vector<Listener> listeners_;
    };

    static Ref<GameManager> instance;
    static Event OnLevelFinish;
    static Event OnLevelStart;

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
