/*
 * Marks a progress step and shows the part's objects on activation, then hides them and passes the
 * slot to the inventory at the end.
 */
#include "flow/HandOverManager.h"

#include <algorithm>

#include "flow/ProgressManager.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"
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
    type.Base<PartManager>()
        .Field("step", &HandOverManager::step)
        .Field("slot", &HandOverManager::slot)
        .Needs<ProgressManager>()
        .Needs<InventoryManager>()
        .Check([](const HandOverManager& m, const SceneCheck& s) {
            // ActivePart(step) sets active[step] and done[step - 1].
            const ProgressManager& bar = *s.Find<ProgressManager>();
            // With 5 active and 4 done markers there are 5 usable steps, 0 to 4; with only 3 done
            // markers the last is step 3, since step 4 would write done[3].
            const int steps = static_cast<int>(std::min(bar.active.size(), bar.done.size() + 1));
            s.Within(m.step, 0, steps - 1, "step", "a progress step");
            s.Within(m.slot, 0, static_cast<int>(s.Find<InventoryManager>()->objects.size()) - 1, "slot",
                     "an inventory slot");
        });
}

}  // namespace whittle
