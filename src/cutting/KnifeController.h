#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

// The knife: travels on its own at `speed`, rises and sinks as the player drags from the press
// point, faces where it goes, and slices every "Fruit" piece its trigger meets.
class KnifeController : public Component {
public:
    Ref<Object> particle;
    float particleActiveTime = 0.3f;  // seconds the cutting effect stays shown
    double particleTime = 0;          // game time after which the effect is hidden
    vec3 speed{1, 0, 0};              // world units per second; its length caps the climb
    float ySpeed = 1;                 // steering gain, no unit: 1 climbs at kClimbPerPixel
    vec3 mouseFirstPosition{0};       // screen pixels
    vec3 lookAtPosition{0};           // world point far ahead on the path
    vec3 calculatedYSpeed{0};         // world units per second, no longer than `speed`
    vec3 slicePosition{0};            // world point midway along this frame's step

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // The knife covers this share of its nominal step each frame.
    static constexpr float kStepShare = 0.7f;
    // World units per second of climb for each screen pixel the pointer is above its press point,
    // at a `ySpeed` of 1; the knife climbs at `kClimbShare` of that.
    static constexpr float kClimbPerPixel = 0.03f;
    static constexpr float kClimbShare = 0.5f;
    // How far ahead, in steps of this frame, the knife looks: far enough that it faces along its path.
    static constexpr float kLookAhead = 10000.0f;

private:
    void HideSpentEffect();
    void Steer();
    void Travel();
};

}  // namespace whittle
