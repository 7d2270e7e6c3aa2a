/*
 * Gives level parts their shared switching: one loop sets every listed object's state, and
 * ActivateStep marks the progress bar before showing them.
 */
#include "flow/PartManager.h"

#include "flow/ProgressManager.h"
#include "platform/scene/Registry.h"

namespace whittle {

void PartManager::SetObjectsActive(bool active) {
    for (Ref<Object>& o : objects) o->SetActive(active);
}

void PartManager::ActivateStep(ProgressStep step) {
    ProgressManager::singleton->ActivePart(static_cast<int>(step));
    SetObjectsActive(true);
}

WHITTLE_COMPONENT(PartManager) { type.Field("objects", &PartManager::objects).RequireReferences(); }

}  // namespace whittle
