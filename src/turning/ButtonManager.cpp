/*
 * Fills the chosen brush's highlight and empties the others in one pass, so no earlier choice has
 * to be remembered; an index without an image empties them all.
 */
#include "turning/ButtonManager.h"

#include "platform/scene/Registry.h"

namespace whittle {

void ButtonManager::Active(int brush) {
    for (size_t j = 0; j < open.size(); ++j) open[j]->fillAmount = static_cast<int>(j) == brush ? 1.0f : 0.0f;
}

WHITTLE_COMPONENT(ButtonManager) {
    type.Field("open", &ButtonManager::open)
        .Operation("Active0", &ButtonManager::Active0)
        .Operation("Active1", &ButtonManager::Active1)
        .Operation("Active2", &ButtonManager::Active2)
        .Operation("Active3", &ButtonManager::Active3)
        .RequireReferences();
}

}  // namespace whittle
