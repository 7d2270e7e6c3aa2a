#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

// Keeps its object (the camera) level with what it follows along world x only, without smoothing.
class CameraFollow : public Component {
public:
    Ref<Object> follow;
    vec3 offset{0};  // followed position minus own position, world units, taken anew at every enable

    void OnEnable() override;
    void Update() override;
};

}  // namespace whittle
