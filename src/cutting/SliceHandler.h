#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/slice/SliceListener.h"

namespace whittle {

// On a piece: tags and re-parents the two pieces of each of its slices, the lower one first.
class SliceHandler : public SliceListener {
public:
    Ref<Object> parentOne;  // takes the lower piece, tagged "DownCutted"
    Ref<Object> parentTwo;  // takes the upper piece, tagged "UpCutted"
    Ref<Object> knife;      // not used by the handler

    void OnSliced(const std::vector<Ref<Object>>& pieces) override;
};

}  // namespace whittle
