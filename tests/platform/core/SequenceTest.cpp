/*
 * Checks when sequences run, resume and stop. Stepper's sequences note the frame number, or a
 * plain step number, in marks, and the tests compare those with the frames they stepped through.
 * StartSequence runs the body up to its first wait, and later parts run inside Step().
 */
#include <vector>

#include "support/TestWorld.h"

namespace whittle::test {
namespace {

class Stepper : public Component {
public:
    std::vector<long> marks;  // frame numbers at each step

    // The gap between the two marks is the length of the wait in frames.
    Sequence Waits(double seconds) {
        marks.push_back(Time::frameCount());
        co_await Wait(seconds);
        marks.push_back(Time::frameCount());
    }
    Sequence NextFrames() {
        co_await NextFrame();
        marks.push_back(Time::frameCount());
        co_await NextFrame();
        marks.push_back(Time::frameCount());
    }
    Sequence EndOfFrames() {
        co_await EndOfFrame();
        marks.push_back(Time::frameCount());
        co_await EndOfFrame();
        marks.push_back(Time::frameCount());
    }
    Sequence SwitchesItselfOff() {
        marks.push_back(1);
        object().SetActive(false);
        marks.push_back(2);  // the current step finishes
        co_await NextFrame();
        marks.push_back(3);
    }
};

class Sequences : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        stepperPtr = &Make("o").Add<Stepper>();
    }
    Stepper* stepperPtr = nullptr;
    Stepper& stepper() { return *stepperPtr; }
};

TEST_F(Sequences, RunAtOnceUpToTheFirstWait) {
    Step(3);
    stepper().StartSequence(stepper().Waits(1));
    EXPECT_EQ(stepper().marks, (std::vector<long>{3}));
}

TEST_F(Sequences, WaitResolvesInTheFrameWhoseTimeReachesIt) {
    struct Case {
        double seconds;
        long frames;
    };
    // At 60 frames a second, 0.6 s is 36 frames. A wait of 0, or of half a frame, still takes one
    // whole frame.
    for (Case c : {Case{0.6, 36}, Case{0, 1}, Case{1.0 / 120, 1}, Case{0.1, 6}, Case{3.2, 192}}) {
        stepper().marks.clear();
        stepper().StartSequence(stepper().Waits(c.seconds));
        long started = stepper().marks[0];
        // Two spare frames let a late resume show up as a wrong number instead of a missing mark.
        Step(static_cast<int>(c.frames) + 2);
        ASSERT_EQ(stepper().marks.size(), 2u) << c.seconds;
        EXPECT_EQ(stepper().marks[1] - started, c.frames) << c.seconds;
    }
}

TEST_F(Sequences, NextFrameAndEndOfFrameNeverResumeInTheFrameThatAsked) {
    Step();
    stepper().StartSequence(stepper().NextFrames());
    Step(3);
    // Started after frame 1, so the two waits resume in frames 2 and 3.
    EXPECT_EQ(stepper().marks, (std::vector<long>{2, 3}));
    stepper().marks.clear();
    stepper().StartSequence(stepper().EndOfFrames());  // asked between frames: the next frame's end
    Step(3);
    // Four frames have passed when it starts, so the ends of frames 5 and 6 resume it.
    EXPECT_EQ(stepper().marks, (std::vector<long>{5, 6}));
}

TEST_F(Sequences, SwitchingTheObjectOffStopsThemButDisablingTheComponentDoesNot) {
    stepper().SetEnabled(false);
    stepper().StartSequence(stepper().Waits(0.1));
    Step(10);
    // 0.1 s is six frames, so ten are enough for the second mark although the component is
    // disabled.
    EXPECT_EQ(stepper().marks.size(), 2u);
    stepper().marks.clear();
    stepper().StartSequence(stepper().Waits(0.1));
    stepper().object().SetActive(false);
    stepper().object().SetActive(true);
    Step(10);
    // Only the mark from before the wait: switching the object on again does not revive a stopped
    // sequence.
    EXPECT_EQ(stepper().marks.size(), 1u);
}

TEST_F(Sequences, ASequenceThatSwitchesItsObjectOffFinishesItsStep) {
    stepper().StartSequence(stepper().SwitchesItselfOff());
    // Active again before any frame runs, so the missing 3 shows that the sequence was ended, not
    // paused.
    stepper().object().SetActive(true);
    Step(3);
    EXPECT_EQ(stepper().marks, (std::vector<long>{1, 2}));
}

TEST_F(Sequences, HandleStopsAndDestructionEnds) {
    SequenceHandle h = stepper().StartSequence(stepper().Waits(0.1));
    EXPECT_TRUE(h.running());
    h.Stop();
    EXPECT_FALSE(h.running());
    SequenceHandle second = stepper().StartSequence(stepper().Waits(0.1));
    Destroy(stepper().object());
    EXPECT_FALSE(second.running());
    Step(10);
    EXPECT_EQ(world().sequences().count(), 0u);
}

}  // namespace
}  // namespace whittle::test
