/*
 * Checks that game time stays exact over long runs and that scores come out in whole tenths of a
 * second. Tests advance the static clock by hand, with no world behind it, and the score cases
 * measure a duration from a chosen start frame.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "flow/ProgressTexts.h"
#include "platform/core/Time.h"

namespace whittle::test {
namespace {

class TimeTest : public ::testing::Test {
protected:
    // The clock is static, so it is reset on both sides of a test to keep frames from leaking into
    // another one.
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
    static void Advance(double step, long frames) {
        for (long i = 0; i < frames; ++i) Time::Advance(step);
    }
};

TEST_F(TimeTest, AtAFixedFrameTimeGameTimeIsTheFrameCountTimesTheFrameTime) {
    Advance(1.0 / 60, 100000);
    // Compared exactly: adding 1/60 a hundred thousand times would gather rounding error, so time
    // has to come from the frame count.
    EXPECT_EQ(Time::time(), 100000 / 60.0);
    EXPECT_EQ(Time::unscaledTime(), 100000 / 60.0);
    Advance(1.0 / 60, 36);
    EXPECT_EQ(Time::time(), 100036 / 60.0);
}

TEST_F(TimeTest, AChangeOfFrameTimeStartsANewRunFromWhereTimeStood) {
    Advance(1.0 / 60, 273);
    EXPECT_EQ(Time::time(), 4.55);
    Advance(0.1, 5);
    // 273 frames at 1/60 give 4.55, and five frames of 0.1 bring it to 5.05.
    EXPECT_DOUBLE_EQ(Time::time(), 5.05);
    Time::SetTimeScale(0);
    Advance(1.0 / 60, 10);
    // At scale 0 game time stands still while unscaled time goes on.
    EXPECT_DOUBLE_EQ(Time::time(), 5.05);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 5.05 + 10 / 60.0);
    Time::SetTimeScale(1);
}

struct Duration {
    const char* name;
    int rate;         // frames per second
    long startFrame;  // the frame of the reference time
    long frames;      // the duration, a whole number of tenths
    int tenths;
};

// Failing cases print by name in the test output.
void PrintTo(const Duration& c, std::ostream* out) { *out << c.name; }

class WholeTenths : public TimeTest, public ::testing::WithParamInterface<Duration> {};

TEST_P(WholeTenths, ScoreTheirWholeTenths) {
    const Duration& d = GetParam();
    Advance(1.0 / d.rate, d.startFrame);
    double since = Time::time();
    Advance(1.0 / d.rate, d.frames);
    // For example, 150 frames at 60 are 2.5 s, so 25 tenths. The difference of two times can land
    // just below that, where plain truncation would give 24.
    EXPECT_EQ(ProgressTexts::Score(Time::time(), since), d.tenths);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, WholeTenths,
    ::testing::Values(Duration{"LevelOnePartOneAt60", 60, 273, 150, 25}, Duration{"ATenthAt60", 60, 1, 6, 1},
                      Duration{"HalfASecondAt60", 60, 1, 30, 5}, Duration{"SevenPointTwoAt60", 60, 8, 432, 72},
                      Duration{"TwentyFiveSecondsAt60", 60, 1, 1500, 250}, Duration{"FromLaunchAt60", 60, 0, 150, 25},
                      Duration{"ASecondAt30", 30, 1, 30, 10}, Duration{"ATenthAt30", 30, 8, 3, 1},
                      Duration{"HalfASecondAt30", 30, 15, 15, 5}, Duration{"FourPointFiveAt30", 30, 1, 135, 45},
                      Duration{"TenSecondsAt30", 30, 1, 300, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Score, TruncatesTowardZeroWithinTheTolerance) {
    EXPECT_EQ(ProgressTexts::Score(2.4999999999, 0), 25);
    // 24.999 tenths is too far from 25 for the tolerance, so it is cut to 24.
    EXPECT_EQ(ProgressTexts::Score(2.4999, 0), 24);
    EXPECT_EQ(ProgressTexts::Score(7.25, 0), 72);
    EXPECT_EQ(ProgressTexts::Score(0, 0), 0);
}

}  // namespace
}  // namespace whittle::test
