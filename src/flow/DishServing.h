#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

// Makes the dish the customer takes out of what the player made: when switched on, it sets each
// side piece (the painted pumpkin) on the dish at its offset, so the farewell presents the plate
// with every piece as placed, the turned piece as turned and the side pieces beside them.
class DishServing : public Component {
public:
    Ref<Object> dish;
    vec3 dishScale{1, 1, 1};  // local scale of the dish as the customer holds it
    std::vector<Ref<Object>> sides;
    std::vector<vec3> sideOffsets;  // local positions in the dish's space, one per side
    std::vector<vec3> sideScales;   // local scales in the dish's space, one per side

    void OnEnable() override;
};

}  // namespace whittle
