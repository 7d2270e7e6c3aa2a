#pragma once
#include "grating/GraterManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// The volume a stroke passes first: the piece's touch arms the grater.
class Activator : public Component {
public:
    Ref<GraterManager> manager;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace whittle
