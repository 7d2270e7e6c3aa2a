/*
 * Plays guided cutting segments with a finger and checks the knife, the bender it pushes, the
 * warning glow and the change to the next segment. The knife first rises, then glides to the
 * path's start, and steering begins after that. Dragging down then raises pos, the knife follows
 * pos within the path's ends, and the knife pushes the bender down. Once the bender is below the
 * end mark the segment ends, and a short wait later its piece drops and the next controller takes
 * over. The drags start at screen height 500, and 200 pixels change pos by 1.
 */
#include "cutting/BendingController.h"

#include "cutting/GuidedSlicingFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Haptics.h"
#include "support/ExpectNear.h"

namespace whittle::test {
namespace {

// A running total; the tests compare it before and after a step.
int Cues() { return Haptics::count(HapticPattern::SoftImpact); }

TEST_F(GuidedSlicing, TheKnifeRisesToThePathsStartThenGlidesAlongToIt) {
    Segment s = AddSegment(1);
    manager->NextController();
    // Stops one frame short of the first second, while the knife is still rising and its x has not
    // left 3.
    Step(FramesFor(1) - 1);
    EXPECT_EQ(knife->transform().position().x, 3) << "x waits for y";
    Step();
    EXPECT_NEAR(KnifeY(), kTop, 1e-5);
    Step(FramesFor(1) - 1);
    ExpectNear(knife->transform().position(), vec3(1, kTop, 0.5f));
    EXPECT_FALSE(s.controller->active) << "steering waits for the second second to end";
    Step();
    EXPECT_TRUE(s.controller->active);
}

TEST_F(GuidedSlicing, DragsDuringTheApproachMoveNothingButKeepTheGlowOff) {
    Segment s = AddSegment(1);
    manager->NextController();
    Step();
    EXPECT_TRUE(s.warn->glowing()) << "the glow is on at once, while its time is still 0";
    PointerDown({100, 500});
    Step();
    for (int k = 1; k <= 30; ++k) {
        // By the last frame the finger has moved 300 pixels down, which would be a pos of 1.5 if
        // the approach did not ignore it.
        PointerMove({100, 500 - 10.0f * k});
        Step();
        EXPECT_FALSE(s.warn->glowing()) << "frame " << k;
    }
    EXPECT_EQ(s.controller->pos, 0);
    EXPECT_NEAR(s.bender->transform().position().y, kBenderStart, 1e-6);
}

TEST_F(GuidedSlicing, IdlingForTheOffsetBringsTheGlowBack) {
    Segment s = AddSegment(1);
    StartAndArrive();  // the glow's time is set ahead after the glow's own update of this frame
    Step();
    EXPECT_FALSE(s.warn->glowing());
    // With the step above, this comes to one frame less than a second since arrival. The two steps
    // after it cross the full second.
    StepSeconds(1 - 2 * kFrame);
    EXPECT_FALSE(s.warn->glowing());
    Step(2);
    EXPECT_TRUE(s.warn->glowing());
}

TEST_F(GuidedSlicing, PosIsUnclampedAtBothEndsWhileTheKnifeStaysAtThePathsEndHeight) {
    struct Case {
        const char* name;
        float dragPixels;  // positive is up
        float pos;
        float knifeY;
    };
    const Case cases[] = {
        {"dragging up goes before the start", 200, -1, kTop},
        {"dragging far down goes beyond the end", -400, 2, kBottom},
    };
    for (const Case& c : cases) {
        if (&c != cases) {  // a fresh station for every case
            TearDown();
            // The entries point into the world that was just torn down, and segments[0] below must
            // be the new segment.
            segments.clear();
            SetUp();
        }
        end->transform().SetPosition(vec3(0, -10, 0));  // the segment never ends here
        AddSegment(1);
        StartAndArrive();
        DragTo(500 + c.dragPixels, 40);
        EXPECT_NEAR(segments[0].controller->pos, c.pos, 1e-5) << c.name;
        EXPECT_NEAR(KnifeY(), c.knifeY, 1e-4) << c.name;
        PointerUp({100, 500 + c.dragPixels});
        Step();
    }
}

TEST_F(GuidedSlicing, AfterOvershootingThePlayerDragsBackAsFarBeforeTheKnifeMoves) {
    Segment s = AddSegment(1);
    StartAndArrive();
    DragTo(700, 30);          // pos -1
    PointerMove({100, 600});  // pos -0.5: still before the start
    Step(30);
    EXPECT_NEAR(KnifeY(), kTop, 1e-4);
    // From 600 down to 460 is 140 pixels, or 0.7, so pos goes from -0.5 to 0.2. The first 100
    // pixels merely undo the overshoot; the last 40 lower the knife by 0.1.
    PointerMove({100, 460});  // pos 0.2
    Step(30);
    EXPECT_NEAR(s.controller->pos, 0.2f, 1e-5);
    EXPECT_NEAR(KnifeY(), kTop - 0.1f, 1e-3);
}

TEST_F(GuidedSlicing, TheBenderIsOnlyEverPushedDownAndEachPushingFrameGivesOneCue) {
    Segment s = AddSegment(1);
    StartAndArrive();
    int before = Cues();
    DragTo(460, 20);  // the knife goes towards 1.4, above the bender
    EXPECT_EQ(Cues(), before) << "no push, no cue";
    EXPECT_NEAR(s.bender->transform().position().y, kBenderStart, 1e-6);

    // 120 pixels below the start is a pos of 0.6, which puts the knife's goal 0.3 under the top.
    // It approaches over several frames, so the loop checks them one at a time.
    PointerMove({100, 380});  // towards 1.2: below the bender
    for (int k = 0; k < 20; ++k) {
        float benderBefore = s.bender->transform().position().y;
        int cues = Cues();
        Step();
        bool pushed = s.bender->transform().position().y < benderBefore;
        EXPECT_EQ(Cues() - cues, pushed ? 1 : 0) << "frame " << k;
        // In a pushing frame the bender ends at the knife's own height, with no gap or lag.
        if (pushed) {
            EXPECT_NEAR(s.bender->transform().position().y, KnifeY(), 1e-6);
        }
    }
    float lowest = s.bender->transform().position().y;
    EXPECT_LT(lowest, kBenderStart);
    PointerMove({100, 500});  // back up
    Step(30);
    EXPECT_NEAR(s.bender->transform().position().y, lowest, 1e-6) << "the bender never rises";
}

TEST_F(GuidedSlicing, BeingLevelWithTheEndMarkIsNotEnough) {
    Segment s = AddSegment(1);
    AddSegment(2);
    StartAndArrive();
    // The bender is placed by hand while the knife waits at the top, so the end check is tested
    // without any push. The height must be strictly below the mark: equal is not enough, 0.0001
    // under it is.
    s.bender->transform().SetPosition(vec3(1, kEnd, 0.5f));
    Step(10);
    EXPECT_FALSE(s.controller->ended());
    s.bender->transform().SetPosition(vec3(1, kEnd - 1e-4f, 0.5f));
    Step();
    EXPECT_TRUE(s.controller->ended());
}

TEST_F(GuidedSlicing, ASegmentEndsOnceThenFallsAndTakesItsColourAsTheNextBegins) {
    Segment first = AddSegment(1);
    Segment second = AddSegment(2);
    first.controller->useColor = true;
    first.controller->color = Color(1, 0.5f, 0, 1);
    StartAndArrive();
    PointerDown({100, 500});
    Step();
    PointerMove({100, 200});
    // Stops in the very frame the segment ends, so the tenth of a second below is counted from
    // there. The limit of 10 keeps a segment that never ends from looping forever.
    for (int frame = 0; frame < 10 && !first.controller->ended(); ++frame) Step();
    ASSERT_TRUE(first.controller->ended());
    EXPECT_FALSE(first.warn->enabled());
    Step(FramesFor(0.1) - 1);
    EXPECT_FALSE(first.round->Get<Rigidbody>()) << "the drop waits a tenth of a second";
    EXPECT_TRUE(first.controller->enabled());
    Step();
    EXPECT_TRUE(first.round->Get<Rigidbody>());
    // Exactly one body: the drop must not run again for the same piece.
    EXPECT_EQ(first.round->GetAll<Rigidbody>().size(), 1u);
    EXPECT_EQ(first.round->Get<MeshRenderer>()->material().color(), Color(1, 0.5f, 0, 1));
    EXPECT_FALSE(first.controller->enabled());
    EXPECT_TRUE(second.controller->enabled());
    EXPECT_EQ(manager->activeController.get(), second.controller);
    // Two segments have begun, so the index now stands past the second one.
    EXPECT_EQ(manager->controlleri, 2);
}

}  // namespace
}  // namespace whittle::test
