#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/slice/Sliceable.h"

namespace whittle {

// Hears the slices of the Sliceable on its own object while it is enabled.
class SliceListener : public Component {
public:
    Ref<Sliceable> sliceable;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnSliced(const std::vector<Ref<Object>>& pieces) = 0;
};

}  // namespace whittle
