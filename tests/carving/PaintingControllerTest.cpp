/*
 * Presses and drags on the piece with the painter switched on, and checks where the carver lands,
 * how its normal is smoothed and when paint, cue and stroke go together. The painter casts a ray
 * from a screen point towards the pivot; a hit paints and poses the carver, while a miss leaves
 * the pose alone. Touching the carvable area hands over to an unused carving controller and
 * switches the painter off. Several expected values come from repeating the same ray in the test.
 */
#include "platform/physics/Physics.h"
#include "support/ExpectNear.h"
#include "carving/FinishingFixture.h"

namespace whittle::test {
namespace {

class PaintingTheFinish : public FinishingFixture {
protected:
    void SetUp() override {
        FinishingFixture::SetUp();
        // Enabling comes after the base SetUp, once the carving controllers are in the painter's
        // list.
        painterObject->SetActive(true);
        StepSeconds(0.25);  // the first enable's turn of the pivot is over
    }
    // The first surface point on the ray from the screen centre's point 1 unit ahead to the pivot.
    RaycastHit CentreAim() {
        const vec3 origin = Camera::main()->ScreenToWorldPoint(vec3(kCentre, 1));
        // On a miss the collider stays null, so the caller has to check it before using the point
        // or normal.
        RaycastHit hit;
        Physics::Raycast(Ray{origin, glm::normalize(pivot->transform().position() - origin)}, hit);
        return hit;
    }
};

TEST_F(PaintingTheFinish, APressWithoutMovementAimsFromTheScreenCentreAtThePivot) {
    pivot->transform().SetPosition({0.3f, -0.2f, 0});  // off the view's axis: the aim bends to it
    const RaycastHit expected = CentreAim();
    ASSERT_NE(expected.collider, nullptr);
    Press({100, 700});
    EXPECT_GT(counter->Count(), 0);
    // The smoothed normal starts at zero and takes a tenth of the way to the surface normal in the
    // first frame. Times the carver offset of 0.1, that puts the carver 0.1 * 0.1 = 0.01 off the
    // surface.
    ExpectNear(carver->transform().position(), expected.point + 0.1f * (0.1f * expected.normal), 1e-4f);
    ExpectNear(painter->smoothedNormal(), 0.1f * expected.normal, 1e-5f);
    EXPECT_EQ(cues(), 1);
    EXPECT_TRUE(stroke->enabled());
}

TEST_F(PaintingTheFinish, ReleasingStopsTheStroke) {
    Press(kCentre);
    PointerUp(kCentre);
    Step();
    EXPECT_FALSE(stroke->enabled());
}

TEST_F(PaintingTheFinish, TheHandOverFramePaintsButPlaysNoCueAndKeepsTheStrokeOff) {
    Press(kCentre);
    // Taken after the press, which has itself painted and played a cue, so the comparisons cover
    // the hand-over frame alone.
    const int cuesBefore = cues(), countBefore = counter->Count();
    PointerMove(kCentre + vec2(0, 330));  // the aim climbs onto the carvable area
    Step();
    EXPECT_TRUE(carvings[0]->object().activeSelf());
    EXPECT_FALSE(carvings[1]->object().activeSelf());
    EXPECT_FALSE(painterObject->activeSelf());
    EXPECT_GT(counter->Count(), countBefore);
    EXPECT_EQ(cues(), cuesBefore);
    EXPECT_FALSE(stroke->enabled());
}

TEST_F(PaintingTheFinish, ACarvableAreaTouchedOnceEveryControllerIsUsedPaintsWithTheCue) {
    // With no unused controller left to hand over to, the carvable area is treated like the rest
    // of the surface.
    for (CarvingController* c : carvings) c->used = true;
    Press(kCentre);
    const int cuesBefore = cues(), countBefore = counter->Count();
    PointerMove(kCentre + vec2(0, 330));
    Step();
    EXPECT_TRUE(painterObject->activeSelf());
    EXPECT_GT(counter->Count(), countBefore);
    EXPECT_EQ(cues(), cuesBefore + 1);
    EXPECT_TRUE(stroke->enabled());
}

TEST_F(PaintingTheFinish, AHeldFrameWhoseRayMissesLeavesTheCarverAndItsNormalWhereTheyWere) {
    Press(kCentre);
    const vec3 pose = carver->transform().position(), normal = painter->smoothedNormal();
    // Gives the pivot a turning speed, so the finger 50 pixels off the centre line still has a
    // visible effect in a frame that hits nothing.
    painter->rotate = {0, 10, 0};
    piece->SetActive(false);  // nothing left to hit
    PointerMove(kCentre + vec2(-50, 0));
    Step();
    EXPECT_FALSE(stroke->enabled());
    EXPECT_EQ(carver->transform().position(), pose);
    EXPECT_EQ(painter->smoothedNormal(), normal);
    EXPECT_GT(Math::Angle(pivot->transform().rotation(), Math::Identity()), 0.1f) << "the pivot still turns";
}

TEST_F(PaintingTheFinish, TheFingerOffTheCentreLineTurnsThePivotFasterTheFartherItIs) {
    painter->rotate = {0, 0.5f, 0};
    Press(kCentre + vec2(-100, 0));
    const float turned = pivot->transform().eulerAngles().y;
    // 100 pixels times 0.5 degrees per second, for one frame of a sixtieth, is about 0.83 degrees.
    // A finger left of the centre gives a positive turn about y.
    EXPECT_NEAR(turned, 100 * 0.5f * kFrame, 1e-3f);
}

TEST_F(PaintingTheFinish, TheNormalFollowsASuddenTurnOfTheSurfaceByATenthAFrame) {
    Press(kCentre);
    // Each frame leaves nine tenths of the remaining difference, and 0.9 to the power of 80 is
    // about 0.0002, well inside the tolerance of 0.001 below.
    Step(80);
    const vec3 settled = painter->smoothedNormal();
    ExpectNear(settled, vec3(0, 0, -1), 1e-3f);
    const vec2 aside = kCentre + vec2(150, 0);
    const vec3 origin = Camera::main()->ScreenToWorldPoint(vec3(aside, 1));
    RaycastHit turned;
    // Cast before the step, with the same construction as CentreAim but from the point aside. On a
    // round piece the normal depends on where the ray hits and not on how far the piece has
    // turned.
    ASSERT_TRUE(Physics::Raycast(Ray{origin, glm::normalize(pivot->transform().position() - origin)}, turned));
    PointerMove(aside);
    Step();
    ExpectNear(painter->smoothedNormal(), settled + 0.1f * (turned.normal - settled), 1e-5f);
}

}  // namespace
}  // namespace whittle::test
