#pragma once
#include <vector>

namespace whittle {

// What a page test reads of the game after every step, kept while the page was asked to watch
// (?watch=1): the page draws far fewer frames than it steps, so a picture cannot show where a tool
// that moves by itself was on a given frame. Read-only: it looks at the world and changes nothing.
class StepWatch {
public:
    struct Step {
        double time = 0;    // game time at the end of the step, seconds
        float knife = 0;    // the knife's world height, NaN while no knife is active
        bool held = false;  // the pointer is held
        float lift = 0;     // screen pixels the held pointer is above the knife's press point, or 0
    };

    void Record();
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

}  // namespace whittle
