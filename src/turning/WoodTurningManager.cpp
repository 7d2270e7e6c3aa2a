/*
 * Switches the lathe's objects and its mesh deformer on and off together as the level part begins
 * and ends. LateActivate stands apart from that pair: it only starts a timed sequence that reveals
 * the done button.
 */
#include "turning/WoodTurningManager.h"

#include "flow/ProgressManager.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"
#include "table/InventoryManager.h"

namespace whittle {

void WoodTurningManager::Activate() {
    ActivateStep(ProgressStep::Lathe);
    meshDeformer->SetEnabled(true);
}

void WoodTurningManager::Deactivate() {
    SetObjectsActive(false);
    meshDeformer->SetEnabled(false);  // the collision mesh takes the turned shape
    InventoryManager::singleton->AddObj(kSlot, true);
}

// The wait lives in the sequence, so the caller goes on at once and is not held up for the delay.
void WoodTurningManager::LateActivate() { StartSequence(LateActivateStream()); }

Sequence WoodTurningManager::LateActivateStream() {
    co_await Wait(kDoneButtonDelay);
    doneButton->SetActive(true);
}

WHITTLE_COMPONENT(WoodTurningManager) {
    type.Base<PartManager>()
        .Field("meshDeformer", &WoodTurningManager::meshDeformer)
        .Field("doneButton", &WoodTurningManager::doneButton)
        .RequireReferences()
        .Needs<ProgressManager>()
        .Needs<InventoryManager>()
        .Check([](const WoodTurningManager& m, const SceneCheck& s) {
            // The lathe's tools are among its objects: with none the brushes never wake.
            if (m.objects.empty()) s.Fail("objects", "needs the lathe's scene objects, found none");
        });
}

}  // namespace whittle
