#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// Asks the scene's seeds, every frame, whether the tool point has reached them.
class SeedProbe : public Component {
public:
    Ref<Object> tool;  // its world position is the tool point

    void Update() override;
};

}  // namespace whittle
