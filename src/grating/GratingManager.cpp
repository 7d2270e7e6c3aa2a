/*
 * Passes a level part's activation and deactivation straight to its objects, switching them all on
 * or off through SetObjectsActive.
 */
#include "grating/GratingManager.h"

#include "platform/scene/Registry.h"

namespace whittle {

void GratingManager::Activate() { SetObjectsActive(true); }

void GratingManager::Deactivate() { SetObjectsActive(false); }

WHITTLE_COMPONENT(GratingManager) { type.Base<PartManager>(); }

}  // namespace whittle
