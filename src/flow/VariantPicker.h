#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// Level scene 1 is reloaded for every level; it holds the level's variants switched off, and this
// switches on the one for the stored level count, so levels 1, 2, 3 differ and level 4 shows the first again.
class VariantPicker : public Component {
public:
    std::vector<Ref<Object>> variants;

    void Awake() override;

    // The index in `variants` of the variant for `level`, for any stored count (0, negative, huge).
    static size_t VariantFor(int level, size_t count);
};

}  // namespace whittle
