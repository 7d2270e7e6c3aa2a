#include "flow/PartManager.h"

#include "platform/scene/Registry.h"

namespace whittle {

void PartManager::SetObjectsActive(bool active) {
    for (Ref<Object>& o : objects) o->SetActive(active);
}

WHITTLE_COMPONENT(PartManager) { type.Field("objects", &PartManager::objects).RequireReferences(); }

}  // namespace whittle
