#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

// The carver's stroke while it paints: out along its local depth and back, again and again.
class CarverAnimation : public Component {
public:
    Ref<Object> particle;   // shown while the stroke runs
    bool active = true;     // the stroke repeats while set
    vec3 backPosition{0};   // only z: the local depth offset at the far end of the stroke
    vec3 startPosition{0};  // local position at rest
    float duration = 0.5f;  // seconds of one stroke out, and of one back; greater than 0

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence StrokeStream();
    void SetDepthAt(float t);

    SequenceHandle stroke;
};

}  // namespace whittle
