/*
 * Fills the whole progress bar when enabled, and does nothing without a live ProgressManager.
 */
#include "flow/ProgressFinish.h"

#include "flow/ProgressManager.h"
#include "platform/scene/Registry.h"

namespace whittle {

void ProgressFinish::OnEnable() {
    if (ProgressManager::singleton.alive()) ProgressManager::singleton->Finish();
}

WHITTLE_COMPONENT(ProgressFinish) {}

}  // namespace whittle
