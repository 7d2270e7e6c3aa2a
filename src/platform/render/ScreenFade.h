#pragma once
#include <memory>

#include "platform/tween/TweenRunner.h"

namespace whittle {

// How much of the screen a flat colour covers over a scene switch: it rises to full cover in
// kOutSeconds, stays full while the next scene loads, and falls away in kInSeconds, both in-out
// quadratic (out-quad would clear most of the new scene in its first few frames). The curves are
// tweens of a runner of its own, advanced by the real seconds between the frames shown, so the
// game's tweens and its time never see them.
class ScreenFade {
public:
    static constexpr double kOutSeconds = 0.15, kInSeconds = 0.25;

    ScreenFade();
    // Rises from where it stands now to full cover.
    void FadeOut();
    // Full cover at once (there is no picture to fade from).
    void Cover();
    // Falls from full cover to clear.
    void FadeIn();
    void Advance(double realSeconds);

    float cover() const { return cover_; }  // 0 clear, 1 full
    bool covered() const { return cover_ >= 1; }

private:
    void Run(float from, float to, double seconds);

    TweenRunner runner_;
    std::shared_ptr<int> life_;  // the tweens' target
    float cover_ = 0;
};

}  // namespace whittle
