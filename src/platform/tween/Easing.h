#pragma once

namespace whittle {

// Easing curves; OutQuad is the default of every tween.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

class Easing {
public:
    // Maps the share of the duration t in [0, 1] to the share of the change.
    static float Evaluate(Ease ease, float t);
};

}  // namespace whittle
