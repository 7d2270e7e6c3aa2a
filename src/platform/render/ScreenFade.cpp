/*
 * Runs one tween at a time that moves cover_ as real seconds are fed to Advance. Starting another
 * fade, or covering at once, kills the one in progress, so two never write cover_ together.
 */
#include "platform/render/ScreenFade.h"

namespace whittle {

ScreenFade::ScreenFade() : life_(std::make_shared<int>(0)) {}

// The time shrinks with what is left to cover: from 0.4 the rise takes 0.15 * 0.6 = 0.09 seconds.
void ScreenFade::FadeOut() { Run(cover_, 1, kOutSeconds * (1 - cover_)); }

void ScreenFade::Cover() {
    runner_.KillAll();
    cover_ = 1;
}

void ScreenFade::FadeIn() { Run(1, 0, kInSeconds); }

void ScreenFade::Advance(double realSeconds) { runner_.Advance(realSeconds); }

void ScreenFade::Run(float from, float to, double seconds) {
    runner_.KillAll();
    cover_ = from;
    TweenState tween;
    tween.targetLife = life_;
    tween.apply = [this, from, to](float eased) { cover_ = from + (to - from) * eased; };
    tween.duration = seconds;
    tween.ease = Ease::InOutQuad;
    runner_.Add(std::move(tween));
}

}  // namespace whittle
