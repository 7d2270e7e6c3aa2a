#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// The spot beside the plate where the table shows the grated piece it was handed.
class BeetPlace : public Component {
public:
    static Ref<BeetPlace> singleton;

    void Awake() override;

    // The piece rests on this spot from now on, as it was turned when grated.
    void Receive(Object& beet);
};

}  // namespace whittle
