#include "flow/DishServing.h"

#include "platform/core/Object.h"
#include "platform/scene/Registry.h"

namespace whittle {

void DishServing::OnEnable() {
    Transform& plate = dish->transform();
    plate.SetLocalScale(dishScale);
    for (size_t i = 0; i < sides.size(); ++i) {
        Transform& side = sides[i]->transform();
        side.SetParent(&plate, false);
        if (i < sideOffsets.size()) side.SetLocalPosition(sideOffsets[i]);
        if (i < sideScales.size()) side.SetLocalScale(sideScales[i]);
        // The station that made it switched it off with its own objects; on the dish it shows.
        sides[i]->SetActive(true);
    }
    dish->SetActive(true);
}

WHITTLE_COMPONENT(DishServing) {
    type.Field("dish", &DishServing::dish)
        .Field("dishScale", &DishServing::dishScale)
        .Field("sides", &DishServing::sides)
        .Field("sideOffsets", &DishServing::sideOffsets)
        .Field("sideScales", &DishServing::sideScales)
        .RequireReferences();
}

}  // namespace whittle
