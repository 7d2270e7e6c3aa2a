/*
 * Drives a carving controller by hand, with the painter still switched off, and checks what one
 * carving does from start to finish. The finger goes down first, the controller's object is
 * switched on, and Rub then supplies moving frames until it finishes. Progress, bar, chips, cues,
 * blend shapes, camera and pivot are read back through the fixture's pointers.
 */
#include "support/ExpectNear.h"
#include "carving/FinishingFixture.h"

namespace whittle::test {
namespace {

class Carving : public FinishingFixture {
protected:
    // Switched on by the painter while the finger is down, as in the game.
    CarvingController& StartCarving(int k) {
        // Press already steps one frame, and it runs before the controller is switched on, so the
        // pressing frame is not part of the carving.
        Press(kCentre);
        carvings[k]->object().SetActive(true);
        return *carvings[k];
    }
    // Climbs from the bar over its back to the group, matching the nesting set up in BuildCarving.
    // Another level in between would make this return the wrong object.
    Object& barGroup(int k) { return carvings[k]->bar->transform().parent()->parent()->object(); }
    SkinnedMeshRenderer& shapes() { return *piece->Get<SkinnedMeshRenderer>(); }
};

TEST_F(Carving, TheTwentiethMovingFrameFinishesAndTheBarReadsHalfAfterTen) {
    CarvingController& c = StartCarving(0);
    EXPECT_TRUE(barGroup(0).activeSelf());
    // Ten of the twenty moving frames needed give 10 / 20 = 0.5. The next nine bring it to 19, one
    // short of done.
    Rub(10);
    EXPECT_FLOAT_EQ(c.bar->fillAmount, 0.5f);
    Rub(9);
    EXPECT_FALSE(c.done);
    EXPECT_TRUE(c.object().activeSelf());
    Rub(1);
    EXPECT_TRUE(c.done);
    EXPECT_FALSE(c.object().activeSelf());
    EXPECT_TRUE(painterObject->activeSelf());
    EXPECT_FALSE(c.carverPosition->activeSelf()) << "the marker stays off once carved";
    EXPECT_FALSE(barGroup(0).activeSelf());
    EXPECT_FLOAT_EQ(c.bar->fillAmount, 1.0f) << "the finishing frame still sets the hidden bar";
    EXPECT_FALSE(chips->emitting);
}

TEST_F(Carving, AStillHeldFrameAddsNothingStopsTheChipsAndPlaysNoCue) {
    CarvingController& c = StartCarving(0);
    Rub(3);
    EXPECT_TRUE(chips->emitting);
    const int before = cues();
    const float progress = c.progress();
    Step();  // held, not moved
    EXPECT_EQ(c.progress(), progress);
    EXPECT_FALSE(chips->emitting);
    EXPECT_EQ(cues(), before);
    EXPECT_EQ(before, 3) << "one cue per moving frame";
}

TEST_F(Carving, EachControllerDrivesOnlyItsOwnBlendShapeUpToAHundred) {
    for (int k : {0, 1}) {
        SCOPED_TRACE(k == 0 ? "left" : "right");
        StartCarving(k);
        Rub(20);
        // The finger is lifted where the rub ended, so the next controller starts with a new press
        // instead of a drag that is still held.
        PointerUp(at_);
        Step();
        EXPECT_FLOAT_EQ(shapes().GetBlendShapeWeight(k), 100);
        if (k == 0) {
            EXPECT_EQ(shapes().GetBlendShapeWeight(1), 0);
        }
    }
}

TEST_F(Carving, AFrameWithoutTheFingerDownChangesNothing) {
    CarvingController& c = StartCarving(0);
    PointerUp(kCentre);
    Step();
    PointerMove({300, 300});
    Step(5);
    EXPECT_EQ(c.progress(), 0);
    EXPECT_EQ(cues(), 0);
}

TEST_F(Carving, AControllerSwitchedOnWhileTheCameraMovesBackStopsThatMoveAndGoesToItsOwnView) {
    StartCarving(0);
    Rub(20);  // done: the camera heads back to the painting view
    StepSeconds(0.2);
    EXPECT_GT(glm::distance(camera().transform().position(), vec3(0, 0, -3)), 0.05f) << "still on its way back";
    carvings[1]->object().SetActive(true);
    StepSeconds(0.5);
    ExpectNear(camera().transform().position(), carvings[1]->cameraPos->transform().position());
    // Checks a second time after another half second, because an old move that was still running
    // would by then have pulled the camera away again.
    StepSeconds(0.5);
    ExpectNear(camera().transform().position(), carvings[1]->cameraPos->transform().position());
}

TEST_F(Carving, SwitchingOnTurnsThePivotAndAnchorsTheCarverAtItsPlace) {
    CarvingController& c = StartCarving(0);
    StepSeconds(0.6);  // the pivot and the camera have arrived
    EXPECT_LT(Math::Angle(pivot->transform().rotation(), Math::Euler(c.pivotRotation)), 0.01f);
    ExpectNear(carver->transform().position(), c.carverPosition->transform().position());
    // The carver points from the tool point, low on the screen and 4 units ahead, through its place.
    const vec3 tip = Camera::main()->ScreenToWorldPoint(vec3(270, 960 * 0.3f, 4));
    ExpectNear(carver->transform().forward(), glm::normalize(c.carverPosition->transform().position() - tip), 1e-4f);
}

}  // namespace
}  // namespace whittle::test
