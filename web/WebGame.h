#pragma once
#include <memory>

#include "CommandLine.h"

namespace whittle {

class World;
class GameWindow;
class WebHaptics;

// The game in a page: the browser calls Frame once per animation frame instead of a blocking
// loop. With a fixed frame time (?dt= on the page) every frame is one step of it, so a scripted
// run in the page plays as the headless runner does.
class WebGame {
public:
    explicit WebGame(CommandLine options, bool fixedStep);
    ~WebGame();
    // False, with the reason on stderr, when the window, the renderer or the launch scene fail.
    bool Start();
    void Frame();

private:
    double NextStep(double now);

    CommandLine options_;
    bool fixedStep_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<WebHaptics> haptics_;
    std::unique_ptr<World> world_;
    double lastSeconds_ = 0;
    long frames_ = 0;
};

}  // namespace whittle
