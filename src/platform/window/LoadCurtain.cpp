#include "platform/window/LoadCurtain.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCover.h"

namespace whittle {
namespace {
// A long frame (the first of a new scene, with its starts and uploads) moves the fade by this much
// at most, so the new scene still comes up over several frames instead of at once.
constexpr double kLongestFadeStep = 1.0 / 30.0;
}  // namespace

LoadCurtain::LoadCurtain(World& world, ScreenCover* cover, std::function<double()> clock)
    : world_(world), cover_(cover), clock_(std::move(clock)) {
    world_.HoldLoads(true);
}

LoadCurtain::~LoadCurtain() { world_.HoldLoads(false); }

bool LoadCurtain::holding() const { return world_.loadHeld(); }

void LoadCurtain::AfterStep(bool drawn) {
    if (!holding()) return;
    last_ = clock_();
    if (!drawn) {
        fade_.Cover();
        return;
    }
    if (cover_) cover_->Keep(Screen::width(), Screen::height());
    fade_.FadeOut();
}

bool LoadCurtain::HeldFrame() {
    if (coverShown_) {
        world_.RunPendingLoad();
        coverShown_ = false;
        if (cover_) cover_->PutBack();
        fade_.FadeIn();
        last_ = clock_();  // the load's own time is spent under the cover
        return true;
    }
    Advance();
    if (cover_) cover_->PutBack();
    Draw();
    coverShown_ = fade_.covered();
    return false;
}

void LoadCurtain::DrawOver() {
    if (holding()) return;
    Advance();
    Draw();
}

void LoadCurtain::Advance() {
    const double now = clock_();
    fade_.Advance(std::min(now - last_, kLongestFadeStep));
    last_ = now;
}

void LoadCurtain::Draw() {
    if (cover_ && fade_.cover() > 0) cover_->Draw(color, fade_.cover(), Screen::width(), Screen::height());
}

}  // namespace whittle
