#pragma once
#include "flow/PartManager.h"
#include "platform/core/Ref.h"
#include "turning/MeshDeformer.h"

namespace whittle {

// The lathe's level part: it switches the lathe on, shows the done button 3 s after the first
// cut, and hands the turned piece to inventory slot 0 when it ends.
class WoodTurningManager : public PartManager {
public:
    static constexpr double kDoneButtonDelay = 3;
    static constexpr int kSlot = 0;

    Ref<MeshDeformer> meshDeformer;
    Ref<Object> doneButton;

    void Activate() override;
    void Deactivate() override;
    void LateActivate();

private:
    Sequence LateActivateStream();
};

}  // namespace whittle
