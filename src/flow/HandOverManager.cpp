#include "flow/HandOverManager.h"

#include "flow/ProgressManager.h"
#include "platform/scene/Registry.h"
#include "table/InventoryManager.h"

namespace whittle {

void HandOverManager::Activate() {
    ProgressManager::singleton->ActivePart(step);
    SetObjectsActive(true);
}

void HandOverManager::Deactivate() {
    SetObjectsActive(false);
    InventoryManager::singleton->AddObj(slot, true);
}

WHITTLE_COMPONENT(HandOverManager) {
    type.Base<PartManager>().Field("step", &HandOverManager::step).Field("slot", &HandOverManager::slot);
}

}  // namespace whittle
