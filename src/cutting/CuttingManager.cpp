#include "cutting/CuttingManager.h"

#include "flow/ProgressManager.h"
#include "platform/scene/Registry.h"

namespace whittle {

void CuttingManager::Activate() {
    ActivateStep(ProgressStep::Knife);
    follow->follow = followObj;
    follow->SetEnabled(true);
}

void CuttingManager::Deactivate() {
    SetObjectsActive(false);
    follow->SetEnabled(false);
}

WHITTLE_COMPONENT(CuttingManager) {
    type.Base<PartManager>()
        .Field("follow", &CuttingManager::follow)
        .Field("followObj", &CuttingManager::followObj)
        .RequireReferences()
        .Needs<ProgressManager>();
}

}  // namespace whittle
