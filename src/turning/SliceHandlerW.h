#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/slice/SliceListener.h"

namespace whittle {

// On the piece being turned: when a parting slice cuts it, the part behind the cut falls away
// with a body and no lathe; the part that stays keeps turning.
class SliceHandlerW : public SliceListener {
public:
    void OnSliced(const std::vector<Ref<Object>>& pieces) override;
};

}  // namespace whittle
