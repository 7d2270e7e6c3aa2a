#include "cutting/CuttingProgressBar.h"

#include "platform/scene/Registry.h"

namespace whittle {

void CuttingProgressBar::Start() {
    startPos = start->transform().position();
    endPos = end->transform().position();
}

void CuttingProgressBar::Update() {
    bar->fillAmount = (brush->transform().position().x - startPos.x) / (endPos.x - startPos.x);
}

WHITTLE_COMPONENT(CuttingProgressBar) {
    type.Field("start", &CuttingProgressBar::start)
        .Field("end", &CuttingProgressBar::end)
        .Field("bar", &CuttingProgressBar::bar)
        .Field("brush", &CuttingProgressBar::brush)
        .Field("startPos", &CuttingProgressBar::startPos)
        .Field("endPos", &CuttingProgressBar::endPos)
        .RequireReferences()
        .Check([](const CuttingProgressBar& b, const SceneCheck& s) {
            if (b.start->transform().position().x == b.end->transform().position().x)
                s.Fail("end", "must lie at another x than start, or the bar divides by zero");
        });
}

}  // namespace whittle
