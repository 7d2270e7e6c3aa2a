/*
 * Runs the level parts as a chain: Start activates the first, a button request ends the running
 * one, and NextPartStream deactivates it, waits, reports to DataManager and calls Active for the
 * next. Active moves nextLevel on at once, so while a part runs its index is nextLevel - 1.
 * ending_ rises with an accepted request and falls once the next part is activated. After the last
 * part DataManager takes over.
 */
#include "flow/Manager.h"

#include "flow/DataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace whittle {

Ref<Manager> Manager::singleton;

void Manager::Awake() { ClaimSingleton(singleton, *this); }

void Manager::Start() { Active(nextLevel); }

void Manager::Active(int level) {
    // A bad index is logged and changes nothing, neither the camera nor nextLevel.
    if (level < 0 || level >= static_cast<int>(managers.size())) {
        Log::Debug("Manager: there is no level part " + std::to_string(level) + "; the level has " +
                   std::to_string(managers.size()));
        return;
    }
    activeManager = managers[level];
    Transform& viewpoint = cameras[level]->transform();
    Tween::Move(cam->transform(), viewpoint.position(), 1);
    Tween::Rotate(cam->transform(), viewpoint.rotation(), 1);
    // The move begins in perspective; ActiveStream takes over the viewpoint's own projection 0.6
    // seconds in.
    cam->orthographic = false;
    StartSequence(ActiveStream(level));
    nextLevel++;
}

Sequence Manager::ActiveStream(int level) {
    co_await Wait(0.6);
    cam->orthographic = cameras[level]->Get<Camera>()->orthographic;
    // The two waits add up to 1.2 seconds, so the part begins just after the one-second camera
    // move.
    co_await Wait(0.6);
    managers[level]->Activate();
    activatedPart_ = level;
    activatedAt_ = Time::time();
    // The transition that led here is over only now: a request during the camera move would
    // end a part that has not begun.
    ending_ = false;
}

void Manager::NextPart() { EndPart(doneButton); }

void Manager::StartButton() { EndPart(startButton); }

void Manager::EndPart(Ref<Object>& button) {
    if (ending_) {
        Log::Debug("Manager: the level part is already ending; the second request is ignored");
        return;
    }
    ending_ = true;
    button->SetActive(false);
    // Past the last part the level is over: it stays ending until the next scene replaces it.
    if (nextLevel >= static_cast<int>(managers.size())) {
        DataManager::singleton->NextLevel();
        return;
    }
    StartSequence(NextPartStream());
}

Sequence Manager::NextPartStream() {
    activeManager->Deactivate();
    // nextLevel already points past the part that ended: after part 0 it is 1, and waitTimes[0]
    // applies. The last part never gets here, so the list may be one shorter than `managers`.
    co_await Wait(waitTimes[nextLevel - 1]);
    DataManager::singleton->NextPart(nextLevel);
    Active(nextLevel);
}

WHITTLE_COMPONENT(Manager) {
    type.Field("waitTimes", &Manager::waitTimes)
        .Field("startButton", &Manager::startButton)
        .Field("doneButton", &Manager::doneButton)
        .Field("managers", &Manager::managers)
        .Field("cam", &Manager::cam)
        .Field("cameras", &Manager::cameras)
        .RequireReferences()
        .Check([](const Manager& m, const SceneCheck& s) {
            if (m.managers.empty()) s.Fail("managers", "needs at least one level part");
            s.AtLeast(m.cameras, m.managers.size(), "cameras", "(a viewpoint for each level part)");
            for (size_t i = 0; i < m.cameras.size(); ++i)
                if (!m.cameras[i]->Get<Camera>()) s.Fail("cameras/" + std::to_string(i), "the viewpoint has no Camera");
            s.AtLeast(m.waitTimes, m.managers.size() - 1, "waitTimes", "(a wait after each level part but the last)");
        })
        .Operation("NextPart", &Manager::NextPart)
        .Operation("StartButton", &Manager::StartButton);
}

}  // namespace whittle
