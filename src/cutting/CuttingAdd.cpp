#include "cutting/CuttingAdd.h"

#include "flow/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"
#include "table/InventoryManager.h"

namespace whittle {

void CuttingAdd::OnTriggerEnter(Collider& other) {
    if (!other.object().CompareTag(Tags::Knife)) return;
    for (int slot : willAdd) {
        InventoryManager::singleton->AddObj(slot, once);
        once = false;
    }
}

WHITTLE_COMPONENT(CuttingAdd) {
    type.Field("willAdd", &CuttingAdd::willAdd)
        .Needs<InventoryManager>()
        .Check([](const CuttingAdd& add, const SceneCheck& s) {
            const int slots = static_cast<int>(s.Find<InventoryManager>()->objects.size());
            for (size_t i = 0; i < add.willAdd.size(); ++i)
                s.Within(add.willAdd[i], 0, slots - 1, "willAdd/" + std::to_string(i), "an inventory slot");
        });
}

}  // namespace whittle
