/*
 * Checks how FramePacer turns readings of a real clock into step lengths, or into no step while
 * the window is hidden. Next takes the shown flag and the current time; an empty result means that
 * the pass neither steps nor draws. The first test runs it in a faked window loop and reads the
 * effect from the process-wide Time, the second calls it directly.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/window/FramePacer.h"

namespace whittle::test {
namespace {

constexpr double kDt = 1.0 / 60.0, kLongest = 0.1;

// The window run's loop with its clock and its window faked: one call is one pass of the loop.
struct WindowLoop {
    FramePacer pacer{kDt, kLongest, false};
    World world;
    double now = 100;  // real seconds
    int drawn = 0;

    void Pass(bool shown, double realSeconds) {
        now += realSeconds;
        if (std::optional<double> step = pacer.Next(shown, now)) {
            world.Step(*step);
            ++drawn;
        }
    }
};

TEST(FramePacer, AHiddenWindowDoesNotStepAndShownAgainGoesOnWithoutAJump) {
    Time::Reset();
    WindowLoop loop;
    for (int i = 0; i < 10; ++i) loop.Pass(true, 0.02);
    const double before = Time::time();
    const long frames = Time::frameCount();
    EXPECT_NEAR(before, kDt + 9 * 0.02, 1e-9) << "the first frame steps the frame time, the others the real gap";

    for (int i = 0; i < 600; ++i) loop.Pass(false, 0.25);  // two and a half minutes minimised
    EXPECT_EQ(Time::frameCount(), frames);
    // Compared exactly, since without a step nothing may touch the game clock.
    EXPECT_EQ(Time::time(), before);
    EXPECT_EQ(loop.drawn, 10);
    EXPECT_TRUE(loop.pacer.resting());

    loop.Pass(true, 0.25);
    EXPECT_NEAR(Time::time(), before + kDt, 1e-9) << "the hidden time is no leap";
    EXPECT_EQ(loop.pacer.realGap(), 0) << "the rate readout skips the frame after a rest";
    loop.Pass(true, 0.03);
    EXPECT_NEAR(Time::time(), before + kDt + 0.03, 1e-9);
    EXPECT_NEAR(loop.pacer.realGap(), 0.03, 1e-12);
    Time::Reset();
}

TEST(FramePacer, StepsStayWithinTheirBoundsAndAFixedPacerAlwaysStepsTheFrameTime) {
    struct Case {
        double gap, step;
    };
    FramePacer real(kDt, kLongest, false);
    // The first call only sets the starting moment, 0; the gaps below count from it.
    ASSERT_EQ(real.Next(true, 0), kDt);
    double now = 0;
    // A gap of 0.5 is cut to 0.1, a gap of 0 is raised to kShortest, and 0.03 passes unchanged.
    for (Case c : {Case{0.5, kLongest}, Case{0.0, FramePacer::kShortest}, Case{0.03, 0.03}}) {
        now += c.gap;
        EXPECT_NEAR(*real.Next(true, now), c.step, 1e-12) << "gap " << c.gap;
    }
    FramePacer fixed(kDt, kLongest, true);
    for (double t : {0.0, 0.5, 0.51, 3.0}) EXPECT_EQ(fixed.Next(true, t), kDt);
    EXPECT_EQ(fixed.Next(false, 4.0), std::nullopt);
}

}  // namespace
}  // namespace whittle::test
