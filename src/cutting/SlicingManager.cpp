/*
 * Runs the slicing part as a chain. Activate starts the first controller and points the camera at
 * the knife, and each further call of NextController hands over to the next controller in the
 * list. When the list is used up, a timed sequence drops and recolours the rest, fills the
 * inventory slot and asks Manager for the next part.
 */
#include "cutting/SlicingManager.h"

#include "cutting/BendingController.h"
#include "cutting/CameraFollow.h"
#include "cutting/PieceDrop.h"
#include "flow/Manager.h"
#include "flow/ProgressManager.h"
#include "platform/elastic/ElasticDeformer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"
#include "table/InventoryManager.h"

namespace whittle {
void SlicingManager::Start() {
    // The closing sequence uses both renderers without a check, so Start has to have run before
    // it.
    lastObjRenderer = lastObj->Get<MeshRenderer>();
    leafRenderer = leaf->Get<MeshRenderer>();
}

void SlicingManager::Activate() {
    ActivateStep(ProgressStep::Slicing);
    NextController();
    // The target is set before the camera script is enabled, so it never runs here with an older
    // one.
    follow->follow = knife;
    follow->SetEnabled(true);
}

void SlicingManager::Deactivate() {
    SetObjectsActive(false);
    follow->SetEnabled(false);
}

void SlicingManager::NextController() {
    // The old controller is switched off before the next is chosen, so this chain keeps one
    // enabled at a time.
    if (activeController.alive()) activeController->SetEnabled(false);
    // With three controllers, the first three calls start indices 0 to 2 and the fourth starts the
    // closing sequence. An empty list goes to it at once.
    if (controlleri >= static_cast<int>(controllers.size())) {
        StartSequence(NextPartStream());
        return;
    }
    activeController = controllers[controlleri];
    activeController->SetEnabled(true);
    controlleri++;
}

// Manager is called about two seconds after the drop, one second before and one after the
// inventory step.
Sequence SlicingManager::NextPartStream() {
    knife->SetActive(false);
    PieceDrop::GiveBody(*lastObj);
    PieceDrop::Recolour(*lastObjRenderer, color);
    PieceDrop::Recolour(*leafRenderer, color);
    co_await Wait(1);
    noseDeformer->SetEnabled(false);
    InventoryManager::singleton->AddObj(kSlot, true);
    co_await Wait(1);
    Manager::singleton->NextPart();
}

WHITTLE_COMPONENT(SlicingManager) {
    type.Base<PartManager>()
        .Field("follow", &SlicingManager::follow)
        .Field("knife", &SlicingManager::knife)
        .Field("controllers", &SlicingManager::controllers)
        .Field("lastObj", &SlicingManager::lastObj)
        .Field("leaf", &SlicingManager::leaf)
        .Field("color", &SlicingManager::color)
        .Field("noseDeformer", &SlicingManager::noseDeformer)
        .RequireReferences()
        .Needs<ProgressManager>()
        .Needs<InventoryManager>()
        .Needs<Manager>()
        .Check([](const SlicingManager& m, const SceneCheck& s) {
            if (!m.lastObj->Get<MeshRenderer>()) s.Fail("lastObj", "the rest of the piece has no MeshRenderer");
            if (!m.leaf->Get<MeshRenderer>()) s.Fail("leaf", "the leaf has no MeshRenderer");
        });
}

}  // namespace whittle
