/*
 * Feeds PassPace invented times for the start and end of passes, then asks when a given worker
 * should expect the next frame. No test sleeps or reads a clock, so the results do not depend on
 * the machine's speed.
 */
#include <gtest/gtest.h>

#include "platform/jobs/PassPace.h"

namespace whittle::test {
namespace {

using Clock = PassPace::Clock;
using namespace std::chrono_literals;

const Clock::time_point kStart{1s};

// Frames of `length`, each one pass of 200 us.
void RunFrames(PassPace& pace, Clock::time_point& at, std::initializer_list<Clock::duration> lengths, int wakeAhead) {
    // Each length is the gap between two pass starts. The caller's time moves along with it, so a
    // second call carries on the same timeline.
    for (Clock::duration length : lengths) {
        at += length;
        pace.PassStarted(at, wakeAhead);
        pace.PassEnded(at + 200us);
    }
}

TEST(PassPace, TheNextFrameIsDueOneBeatAfterTheLastFirstPass) {
    PassPace pace;
    Clock::time_point at = kStart;
    RunFrames(pace, at, {16700us, 16700us}, 1);
    EXPECT_EQ(pace.NextFrameFor(0, at + 1ms), at + 16700us);
    EXPECT_FALSE(pace.NextFrameFor(1, at + 1ms)) << "only the workers such a pass wakes wake ahead";
    EXPECT_FALSE(pace.NextFrameFor(0, at + 17ms)) << "a frame that is late is not waited for";
}

TEST(PassPace, PassesWithinAFrameKeepItsBeat) {
    PassPace pace;
    Clock::time_point at = kStart;
    RunFrames(pace, at, {16700us, 16700us}, 1);
    const Clock::time_point frame = at;
    // These passes start 0.5 and 1 ms after the frame's first one. The beat must still count from
    // that first pass, not from the latest.
    RunFrames(pace, at, {500us, 500us}, 0);
    EXPECT_EQ(pace.NextFrameFor(0, at), frame + 16700us);
}

TEST(PassPace, ALateFrameDoesNotStretchTheBeat) {
    PassPace pace;
    Clock::time_point at = kStart;
    RunFrames(pace, at, {16700us, 16700us, 21000us}, 1);
    EXPECT_EQ(pace.NextFrameFor(0, at), at + 16700us);
}

TEST(PassPace, NoBeatWithoutTwoFramesOrAfterALongPause) {
    PassPace pace;
    Clock::time_point at = kStart;
    // One frame has no earlier one to measure a beat from.
    RunFrames(pace, at, {16700us}, 1);
    EXPECT_FALSE(pace.NextFrameFor(0, at));
    PassPace paused;
    at = kStart;
    RunFrames(paused, at, {200ms, 200ms, 200ms, 200ms}, 1);
    EXPECT_FALSE(paused.NextFrameFor(0, at));
}

TEST(PassPace, SmallFirstPassesWakeNobodyAhead) {
    PassPace pace;
    Clock::time_point at = kStart;
    RunFrames(pace, at, {16700us, 16700us}, 0);
    EXPECT_FALSE(pace.NextFrameFor(0, at));
}

// A frame whose first pass ran inline wakes nobody ahead of the next, unless a later pass of
// that frame would have woken someone.
TEST(PassPace, AFramesLargestPassSetsWhoWakesAhead) {
    PassPace pace;
    Clock::time_point at = kStart;
    RunFrames(pace, at, {16700us, 16700us}, 1);
    RunFrames(pace, at, {16700us}, 0);
    EXPECT_FALSE(pace.NextFrameFor(0, at + 1ms)) << "the frame ran only an inline pass";
    RunFrames(pace, at, {16700us, 500us}, 0);
    // The frame's first two passes wake nobody and its third wakes two, so worker 1, the second,
    // gets a time.
    RunFrames(pace, at, {500us}, 2);
    EXPECT_TRUE(pace.NextFrameFor(1, at + 1ms)) << "its third pass wakes two";
}

}  // namespace
}  // namespace whittle::test
