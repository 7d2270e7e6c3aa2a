#include "cutting/CuttingAdd.h"

#include "flow/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registry.h"
#include "table/InventoryManager.h"

namespace whittle {

void CuttingAdd::OnTriggerEnter(Collider& other) {
    if (!other.object().CompareTag(Tags::Knife)) return;
    for (int slot : willAdd) {
        InventoryManager::singleton->AddObj(slot, once);
        once = false;
    }
}

WHITTLE_COMPONENT(CuttingAdd) { type.Field("willAdd", &CuttingAdd::willAdd); }

}  // namespace whittle
