/*
 * Draws the level's progress as the fill of one bar and of two lists of markers.
 */
#include "flow/ProgressManager.h"

#include "flow/ProgressStep.h"
#include "platform/core/Singleton.h"
#include "platform/scene/Registry.h"

namespace whittle {

Ref<ProgressManager> ProgressManager::singleton;

void ProgressManager::Awake() { ClaimSingleton(singleton, *this); }

void ProgressManager::ActivePart(int i) {
    barMain->SetActive(true);
    // Step 2 fills the bar to 0.5, done[1] and active[2]. Markers of earlier steps are not
    // touched, so they show what earlier calls left.
    bar->fillAmount = i * 0.25f;
    if (i > 0) done[i - 1]->fillAmount = 1;
    active[i]->fillAmount = 1;
}

void ProgressManager::Finish() {
    barMain->SetActive(true);
    bar->fillAmount = 1;
    for (Ref<Image>& marker : done) marker->fillAmount = 1;
    for (Ref<Image>& marker : active) marker->fillAmount = 1;
}

WHITTLE_COMPONENT(ProgressManager) {
    type.Field("barMain", &ProgressManager::barMain)
        .Field("done", &ProgressManager::done)
        .Field("active", &ProgressManager::active)
        .Field("bar", &ProgressManager::bar)
        .Operation("Finish", &ProgressManager::Finish)
        .RequireReferences()
        .Check([](const ProgressManager& p, const SceneCheck& s) {
            // Step i fills done[i - 1], so the last step needs no done marker: 5 steps take 4.
            s.AtLeast(p.done, kProgressStepCount - 1, "done", "(a marker for each finished step)");
            s.AtLeast(p.active, kProgressStepCount, "active", "(a marker for each step)");
        });
}

}  // namespace whittle
