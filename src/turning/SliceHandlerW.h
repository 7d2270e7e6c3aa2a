#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/slice/Sliceable.h"

namespace whittle {

// On the piece being turned: when a parting slice cuts it, the part behind the cut falls away
// with a body and no lathe; the part that stays keeps turning.
class SliceHandlerW : public Component {
public:
    Ref<Sliceable> sliceable;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSliced(const std::vector<Ref<Object>>& pieces);
};

}  // namespace whittle
