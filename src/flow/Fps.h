#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace whittle {

// A smoothed frame rate in a label: each frame moves it halfway toward the frame's own rate.
class Fps : public Component {
public:
    Ref<Text> text;

    void Update() override;
    float rate() const { return fps; }

private:
    float fps = 0;  // smoothed, frames per real second
};

}  // namespace whittle
