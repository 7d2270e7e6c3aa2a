#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace whittle {

// Breathes its object's scale while the object is shown, so a button that waits for the player
// catches the eye; switched off, the object is back at its own scale.
class Pulse : public Component {
public:
    float scale = 1.06f;  // of the object's own scale, at the top of a breath
    float period = 1.2f;  // seconds per breath, in and out

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence PulseStream();

    vec3 rest_{1};  // the object's own local scale
    TweenHandle tween_;
};

}  // namespace whittle
