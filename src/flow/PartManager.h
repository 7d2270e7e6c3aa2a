#pragma once
#include <vector>

#include "flow/ProgressStep.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// One level part: it owns its scene objects and switches them on and off.
class PartManager : public Component {
public:
    std::vector<Ref<Object>> objects;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    void SetObjectsActive(bool active);
    // The start of every Activate: marks the part's step on the progress bar, switches its objects on.
    void ActivateStep(ProgressStep step);
};

}  // namespace whittle
