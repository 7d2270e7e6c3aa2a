/*
 * Activating or deactivating this part only switches its objects on or off.
 */
#include "flow/CustomerManager.h"

#include "platform/scene/Registry.h"

namespace whittle {

void CustomerManager::Activate() { SetObjectsActive(true); }

void CustomerManager::Deactivate() { SetObjectsActive(false); }

WHITTLE_COMPONENT(CustomerManager) { type.Base<PartManager>(); }

}  // namespace whittle
