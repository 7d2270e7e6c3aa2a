#pragma once
#include "platform/core/Component.h"

namespace whittle {

// An effect object that switches itself off a while after it was switched on.
class ParticleDeactivator : public Component {
public:
    float time = 1;  // seconds the object stays on

    void OnEnable() override { StartSequence(Deactivate()); }
    Sequence Deactivate();
};

}  // namespace whittle
