#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/slice/Sliceable.h"

namespace whittle {

// On a piece: tags and re-parents the two pieces of each of its slices, the lower one first.
class SliceHandler : public Component {
public:
    Ref<Object> parentOne;  // takes the lower piece, tagged "DownCutted"
    Ref<Object> parentTwo;  // takes the upper piece, tagged "UpCutted"
    Ref<Object> knife;      // not used by the handler
    Ref<Sliceable> sliceable;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSliced(const std::vector<Ref<Object>>& pieces);
};

}  // namespace whittle
