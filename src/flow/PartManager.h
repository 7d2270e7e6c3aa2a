#pragma once
#include <vector>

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
};

}  // namespace whittle
