/*
 * Plays a world through two requested loads, with and without a LoadCurtain, and checks when the
 * loads run, how covered the screen is and how game time advances. Switcher asks for the loads
 * from its Update. PlayThroughSwitches drives the loop in a fixed order: step, AfterStep, held
 * frames while the curtain holds, DrawOver, and then the real clock moves on. What it notes comes
 * back in a CurtainRun that the tests compare frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/Time.h"
#include "platform/render/ScreenFade.h"
#include "platform/window/FramePacer.h"
#include "platform/window/LoadCurtain.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

constexpr double kCurtainFrame = 1.0 / 60.0, kCurtainLongest = 0.1;
const std::vector<long> kSwitchFrames = {20, 70};  // the frames whose updates ask for a load

// Asks for a scene load in the frames given, the way a level end does, and notes each load's
// moment when it runs.
class Switcher : public Component {
public:
    struct Load {
        long afterFrame;
        double gameTime;
        float cover;
    };
    // Null in a run without a window; the load's cover is then noted as 0.
    const LoadCurtain* curtain = nullptr;
    std::vector<Load> loads;

    void Update() override {
        for (long frame : kSwitchFrames)
            if (Time::frameCount() == frame)
                World::current().RequestLoad([this] {
                    // Evaluated when the load runs, not when it is asked for, so the values show
                    // the moment of the load itself.
                    loads.push_back({Time::frameCount(), Time::time(), curtain ? curtain->cover() : 0.0f});
                });
    }
};

// Runner::WindowLoop with its window faked: a fixed frame time, and each frame shown takes one
// frame time of real time, held frames as well.
struct CurtainRun {
    std::vector<double> stepTimes;  // game time after each step
    std::vector<float> covers;      // the cover over each stepped frame as it is shown
    std::vector<int> heldFrames;    // frames shown without a step, per switch
    std::vector<Switcher::Load> loads;
};

// Counts steps in `frames`, not held frames, so stepTimes has the same length with and without a
// window.
CurtainRun PlayThroughSwitches(World& world, bool window, long frames, bool drawn = true) {
    double now = 100;  // real seconds
    std::optional<LoadCurtain> curtain;
    // The clock reads `now` by reference, so moving it on in the loop below is what carries the
    // fades forward.
    if (window) curtain.emplace(world, nullptr, [&now] { return now; });
    Switcher& switcher = world.CreateObject("switcher").Add<Switcher>();
    if (curtain) switcher.curtain = &*curtain;
    FramePacer pacer(kCurtainFrame, kCurtainLongest, true);
    CurtainRun run;
    for (long f = 0; f < frames; ++f) {
        world.Step(*pacer.Next(true, now));
        run.stepTimes.push_back(Time::time());
        if (curtain) {
            curtain->AfterStep(drawn);
            if (curtain->holding()) {
                int held = 0;
                // HeldFrame returns true when the hold is over. Each false is one more frame shown
                // without a step, and the clock must move on for it or the fade would stand still.
                for (; !curtain->HeldFrame(); ++held) now += kCurtainFrame;
                run.heldFrames.push_back(held);
                pacer.Restart();
            }
            curtain->DrawOver();
            run.covers.push_back(curtain->cover());
        }
        now += kCurtainFrame;
    }
    run.loads = switcher.loads;
    return run;
}

class LoadCurtainTest : public TestWorld {};

TEST_F(LoadCurtainTest, TheLoadRunsUnderFullCoverAndTheNewSceneComesUpWithinTheFadesTime) {
    const CurtainRun run = PlayThroughSwitches(world(), true, 120);
    ASSERT_EQ(run.loads.size(), kSwitchFrames.size());
    // The small subtraction keeps rounding from adding a frame: a quotient of 12.0000001 gives 12,
    // not 13.
    const int outFrames = static_cast<int>(std::ceil(ScreenFade::kOutSeconds / kCurtainFrame - 1e-6));
    const int inFrames = static_cast<int>(std::ceil(ScreenFade::kInSeconds / kCurtainFrame - 1e-6));
    for (size_t i = 0; i < kSwitchFrames.size(); ++i) {
        const long at = kSwitchFrames[i];
        EXPECT_EQ(run.loads[i].afterFrame, at) << "the load runs between the same two steps as without a window";
        EXPECT_EQ(run.loads[i].cover, 1.0f) << "the long frame is hidden";
        EXPECT_EQ(run.heldFrames[i], outFrames + 1) << "the fade out, then the full cover shown once before the load";
        // Frames count from 1 and covers from 0, so covers[at - 1] belongs to frame `at`: for the
        // switch at 20, index 18 is the frame before it and 19 the switch frame.
        EXPECT_EQ(run.covers[at - 2], 0.0f) << "nothing covers the frames before the switch";
        EXPECT_EQ(run.covers[at - 1], 1.0f) << "the switch frame is shown covered";
        for (int k = 1; k < inFrames; ++k)
            EXPECT_LT(run.covers[at - 1 + k], run.covers[at - 2 + k]) << "the new scene comes up, frame " << k;
        EXPECT_EQ(run.covers[at - 1 + inFrames], 0.0f) << "clear within " << ScreenFade::kInSeconds << " s";
    }
    EXPECT_LT(ScreenFade::kOutSeconds + ScreenFade::kInSeconds, 0.5);
}

TEST_F(LoadCurtainTest, AfterAnUndrawnStepTheCoverComesAtOnceAndIsShownBeforeTheLoad) {
    const CurtainRun run = PlayThroughSwitches(world(), true, 120, false);
    ASSERT_EQ(run.loads.size(), kSwitchFrames.size());
    for (size_t i = 0; i < kSwitchFrames.size(); ++i) {
        EXPECT_EQ(run.heldFrames[i], 1) << "no picture to fade from";
        EXPECT_EQ(run.loads[i].cover, 1.0f);
    }
}

TEST_F(LoadCurtainTest, GameTimeAndTheLoadsAreTheSameWithAndWithoutAWindow) {
    const CurtainRun windowed = PlayThroughSwitches(world(), true, 120);
    // Gives the second run a new world and a reset clock, so both runs start from the same state.
    // The first run's records are copies and outlive its world.
    TearDown();
    SetUp();
    const CurtainRun headless = PlayThroughSwitches(world(), false, 120);
    // Exact equality is meant: both runs must add up the same steps in the same order.
    EXPECT_EQ(windowed.stepTimes, headless.stepTimes);
    ASSERT_EQ(windowed.loads.size(), headless.loads.size());
    for (size_t i = 0; i < headless.loads.size(); ++i) {
        EXPECT_EQ(windowed.loads[i].afterFrame, headless.loads[i].afterFrame);
        EXPECT_EQ(windowed.loads[i].gameTime, headless.loads[i].gameTime);
    }
}

}  // namespace
}  // namespace whittle::test
