#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Easing.h"

namespace whittle {

struct TweenState {
    std::weak_ptr<const void> targetLife;
    std::function<void(float eased)> apply;
    std::function<void()> onComplete;
    double duration = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool finished = false;
};

// Advances every running tween once per frame, in the order they were started.
class TweenRunner {
public:
    std::shared_ptr<TweenState> Add(TweenState state);
    void Advance(double deltaTime);
    void KillAll() { tweens_.clear(); }
    size_t count() const { return tweens_.size(); }

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace whittle
