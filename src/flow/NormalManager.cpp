/*
 * Marks the Finishing step and shows the part's objects on activation, and only hides them on
 * deactivation.
 */
#include "flow/NormalManager.h"

#include "flow/ProgressManager.h"
#include "platform/scene/Registry.h"

namespace whittle {

void NormalManager::Activate() { ActivateStep(ProgressStep::Finishing); }

void NormalManager::Deactivate() { SetObjectsActive(false); }

WHITTLE_COMPONENT(NormalManager) { type.Base<PartManager>().Needs<ProgressManager>(); }

}  // namespace whittle
