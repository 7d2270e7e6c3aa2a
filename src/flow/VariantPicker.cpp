#include "flow/VariantPicker.h"

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Registry.h"
#include "platform/settings/Settings.h"

namespace whittle {

void VariantPicker::Awake() { variants[VariantFor(Settings::GetInt("Level", 1), variants.size())]->SetActive(true); }

size_t VariantPicker::VariantFor(int level, size_t count) {
    // In 64 bits, so the smallest stored count has no level before it to overflow into.
    int64_t n = static_cast<int64_t>(count);
    int64_t k = (static_cast<int64_t>(level) - 1) % n;
    return static_cast<size_t>(k < 0 ? k + n : k);
}

WHITTLE_COMPONENT(VariantPicker) {
    type.Field("variants", &VariantPicker::variants)
        .RequireReferences()
        .Check([](const VariantPicker& p, const SceneCheck& s) {
            if (p.variants.empty()) s.Fail("variants", "needs at least one variant");
            // A variant switched on in the file would wake with its singletons before the pick.
            for (size_t i = 0; i < p.variants.size(); ++i)
                if (p.variants[i]->activeSelf())
                    s.Fail("variants/" + std::to_string(i), "the variant must be switched off in the scene");
        });
}

}  // namespace whittle
