/*
 * Opens and closes the table part together with the inventory strip, which becomes draggable on
 * opening and is hidden on closing.
 */
#include "table/TableManager.h"

#include "flow/ProgressManager.h"
#include "table/BeetPlace.h"
#include "platform/core/Singleton.h"
#include "platform/scene/Registry.h"
#include "table/InventoryManager.h"

namespace whittle {

Ref<TableManager> TableManager::singleton;

void TableManager::Awake() { ClaimSingleton(singleton, *this); }

void TableManager::Activate() {
    ActivateStep(ProgressStep::Table);
    // The beet is optional: without it, or without a BeetPlace, the part still opens.
    if (beet.alive() && BeetPlace::singleton.alive()) BeetPlace::singleton->Receive(*beet);
    InventoryManager::singleton->ActivateDrag();
}

void TableManager::Deactivate() {
    SetObjectsActive(false);
    InventoryManager::singleton->Close();
}

WHITTLE_COMPONENT(TableManager) {
    type.Base<PartManager>().Field("beet", &TableManager::beet).Needs<ProgressManager>().Needs<InventoryManager>();
}

}  // namespace whittle
