#include "carving/ProgressBarManager.h"

#include <algorithm>

#include "carving/CarvingController.h"
#include "platform/core/Object.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"

namespace whittle {
namespace {
constexpr float kDoneAbove = 0.75f;
}

void ProgressBarManager::Update() {
    percent = (static_cast<float>(counter->Count()) / maxCount) * 0.5f + CarversPercent() * 0.5f;
    bar->fillAmount = percent;
    if (once && percent > kDoneAbove) {
        once = false;
        doneButton->SetActive(true);
    }
}

float ProgressBarManager::CarversPercent() const {
    auto finished = std::count_if(carvers.begin(), carvers.end(),
                                  [](const Ref<CarvingController>& c) { return c.alive() && c->done; });
    return static_cast<float>(finished) / static_cast<float>(carvers.size());
}

WHITTLE_COMPONENT(ProgressBarManager) {
    type.Field("bar", &ProgressBarManager::bar)
        .Field("counter", &ProgressBarManager::counter)
        .Field("doneButton", &ProgressBarManager::doneButton)
        .Field("maxCount", &ProgressBarManager::maxCount)
        .Field("percent", &ProgressBarManager::percent)
        .Field("carvers", &ProgressBarManager::carvers)
        .RequireReferences()
        .Check([](const ProgressBarManager& m, const SceneCheck& s) {
            if (!(m.maxCount > 0)) s.Fail("maxCount", "must be greater than 0 (the count of a fully painted piece)");
            s.AtLeast(m.carvers, 1, "carvers", "(the carving share divides by their number)");
        });
}

}  // namespace whittle
