/*
 * Checks which pointer flags each frame shows for the events queued before it. Queue collects
 * events, BeginFrame turns them into the state of one frame, and the flags are read after that.
 * The raw flags show the pointer itself, while the plain ones leave out a press captured by the
 * interface.
 */
#include "platform/core/Input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace whittle::test {
namespace {

struct Flags {
    bool pressed, held, released, cancelled;
    bool operator==(const Flags&) const = default;
};
// Lets a failed comparison print the flags by name.
std::ostream& operator<<(std::ostream& out, const Flags& f) {
    return out << "pressed " << f.pressed << ", held " << f.held << ", released " << f.released << ", cancelled "
               << f.cancelled;
}

Flags Now() { return {Input::rawPressed(), Input::rawHeld(), Input::rawReleased(), Input::rawCancelled()}; }

struct FrameCase {
    const char* name;
    std::vector<std::vector<PointerAction>> frames;  // the events queued before each frame
    std::vector<Flags> seen;                         // the pointer on each frame
};
// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class InputFrames : public ::testing::TestWithParam<FrameCase> {
protected:
    // The pointer state is static and shared by all tests, so it is cleared before and after each
    // one.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_P(InputFrames, ThePointerOfEachFrame) {
    const FrameCase& c = GetParam();
    // Both lists of a case must have the same length, since seen is read with the index of frames.
    for (size_t i = 0; i < c.frames.size(); ++i) {
        for (PointerAction action : c.frames[i]) Input::Queue({action, {5, 5}});
        Input::BeginFrame();
        EXPECT_EQ(Now(), c.seen[i]) << "frame " << i;
    }
}

using A = PointerAction;
// The frame of a press also counts as held, but the frame of a release or a cancel does not.
constexpr Flags kPressed{true, true, false, false}, kHeld{false, true, false, false};
constexpr Flags kReleased{false, false, true, false}, kCancelled{false, false, false, true};
constexpr Flags kIdle{false, false, false, false};

// After a cancel, the Up that follows finds nothing held and must not show as a release. A press
// and a cancel in the same frame show both flags with held already false, so the press is not
// lost.
INSTANTIATE_TEST_SUITE_P(
    Presses, InputFrames,
    ::testing::Values(FrameCase{"PressHoldRelease", {{A::Down}, {}, {A::Up}, {}}, {kPressed, kHeld, kReleased, kIdle}},
                      FrameCase{"CancelEndsThePressWithoutARelease",
                                {{A::Down}, {A::Move}, {A::Cancel}, {A::Up}, {}},
                                {kPressed, kHeld, kCancelled, kIdle, kIdle}},
                      FrameCase{
                          "PressAndCancelInOneFrame", {{A::Down, A::Cancel}, {}}, {{true, false, false, true}, kIdle}},
                      FrameCase{"CancelWithNothingHeldIsNothing", {{A::Cancel}, {}}, {kIdle, kIdle}},
                      FrameCase{"ANewPressAfterACancel",
                                {{A::Down}, {A::Cancel}, {A::Down}, {A::Up}},
                                {kPressed, kCancelled, kPressed, kReleased}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Input, ACaptureLastsThroughTheCancelFrameAndThenThePointerIsFree) {
    Input::Reset();
    Input::Queue({PointerAction::Down, {1, 1}});
    Input::BeginFrame();
    // The capture is made after the press has become current and hides it from the plain flags.
    Input::CaptureByInterface();
    Input::Queue({PointerAction::Cancel, {1, 1}});
    Input::BeginFrame();
    EXPECT_TRUE(Input::rawCancelled());
    EXPECT_FALSE(Input::cancelled()) << "the world never saw the interface's press";
    Input::Queue({PointerAction::Down, {1, 1}});
    Input::BeginFrame();
    // The plain flag sees this press, so the capture ended with the cancelled one.
    EXPECT_TRUE(Input::pressed());
    Input::Reset();
}

}  // namespace
}  // namespace whittle::test
