#pragma once
#include <memory>
#include <vector>

#include "CommandLine.h"
#include "StepWatch.h"
#include "platform/window/FramePacer.h"

namespace whittle {

class World;
class GameWindow;
class WebHaptics;
class WebSound;
class RenderSystem;
class RenderBackend;
class ScreenCover;
class LoadCurtain;

// The game in a page: the browser calls Frame once per animation frame instead of a blocking
// loop. With a fixed frame time (?dt= on the page) every frame is one step of it, so a scripted
// run in the page plays as the headless runner does.
class WebGame {
public:
    explicit WebGame(CommandLine options, bool fixedStep);
    ~WebGame();
    // False, with the reason on stderr, when the window, the renderer or the launch scene fail.
    bool Start();
    // One step per animation frame, or the page's whittleStepsPerFrame steps, of which only
    // the last is drawn (a scripted test plays faster than the software renderer draws).
    void Frame();
    // The browser took the touch back: the press ends without a release.
    void CancelPress();
    // Milliseconds each undrawn step took (logic and physics only), for the page's figures.
    const std::vector<double>& stepMilliseconds() const { return stepMilliseconds_; }
    // The steps watched for a page test, or null when the page did not ask (?watch=1).
    const StepWatch* watch() const { return watch_.get(); }

private:
    void StepUndrawn(double step);
    void Watch();

    CommandLine options_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<WebHaptics> haptics_;
    std::unique_ptr<WebSound> sound_;
    std::unique_ptr<World> world_;
    RenderSystem* render_ = nullptr;
    std::unique_ptr<RenderBackend> undrawn_;
    std::unique_ptr<ScreenCover> cover_;
    std::unique_ptr<LoadCurtain> curtain_;  // a scene switch behind a short fade; goes first
    int stepsPerFrame_ = 1;
    std::vector<double> stepMilliseconds_;
    std::unique_ptr<StepWatch> watch_;
    FramePacer pacer_;
    long frames_ = 0;
};

}  // namespace whittle
