#pragma once
#include <vector>

#include "grating/GraterManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace whittle {

// One pip per grating on the screen: the pip of each grating fills as it happens, so the player
// sees that a stroke counted and how many are left.
class GratingPips : public Component {
public:
    Ref<GraterManager> manager;    // whose gratings are counted
    std::vector<Ref<Image>> pips;  // in grating order; each filled to 1 once its grating happened
    float fillTime = 0.25f;        // seconds a pip takes to fill

    void Update() override;

private:
    float Filled(int pip) const;
};

}  // namespace whittle
