#pragma once
#include <functional>

#include "platform/core/Math.h"
#include "platform/render/ScreenFade.h"

namespace whittle {

class ScreenCover;
class World;

// Hides a window's scene switch behind a short fade. The world holds the load its step asked
// for; the frames that follow show that step's picture under a rising flat colour, on real time
// and without a step; once the full cover is on screen the load runs, and the new scene's first
// frames come up from under it. The game sees the same steps with the load between the same two
// of them, so game time and everything the game does stay as they are without a window.
// Without a cover (tests) it keeps the timing and draws nothing.
class LoadCurtain {
public:
    // `clock`: real seconds, from any start.
    LoadCurtain(World& world, ScreenCover* cover, std::function<double()> clock);
    ~LoadCurtain();
    LoadCurtain(const LoadCurtain&) = delete;
    LoadCurtain& operator=(const LoadCurtain&) = delete;

    // After each step: a load it asked for now waits, and the fade begins from the picture the
    // step drew; `drawn` false (an undrawn step) covers at once.
    void AfterStep(bool drawn = true);
    // A load waits: the caller shows held frames instead of stepping.
    bool holding() const;
    // One held frame, for the caller to show: the kept picture under the rising cover. The call
    // after the full cover was shown runs the load instead, puts the kept picture back (what the
    // step drew, for a screenshot of that frame) and returns true: step on as after a rest.
    bool HeldFrame();
    // Just before any other frame is shown: the cover over it while the new scene comes up.
    void DrawOver();
    float cover() const { return fade_.cover(); }

    Color color{0.98f, 0.86f, 0.62f, 1};  // the launch screen's sand

private:
    void Advance();
    void Draw();

    World& world_;
    ScreenCover* cover_;
    std::function<double()> clock_;
    ScreenFade fade_;
    double last_ = 0;  // real seconds when the fade last advanced
    bool coverShown_ = false;
};

}  // namespace whittle
