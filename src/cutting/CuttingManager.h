#pragma once
#include "cutting/CameraFollow.h"
#include "flow/PartManager.h"

namespace whittle {

// The knife level part: shows its objects, marks the knife's progress step and has the camera follow the knife.
class CuttingManager : public PartManager {
public:
    Ref<CameraFollow> follow;
    Ref<Object> followObj;

    void Activate() override;
    void Deactivate() override;
};

}  // namespace whittle
