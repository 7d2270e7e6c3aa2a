/*
 * Plays the drag of a piece from the strip to the table through simulated pointer input and reads
 * the outcome from parents, marker colours, slot images, panel counts and haptic cues. A fitting,
 * free and tagged place takes the piece for good; a release elsewhere sends it flying back to its
 * slot. Frames run in Step, StepSeconds and the helpers that call them, so a flight, a blink or
 * the table's turn needs stepped time before it is checked.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/services/Haptics.h"
#include "support/ExpectNear.h"
#include "table/TableFixture.h"

namespace whittle::test {
namespace {

using DragAndDrop = TableFixture;

void ExpectColor(const Color& a, const Color& b) {
    EXPECT_NEAR(glm::distance(a, b), 0, 1e-5f) << a.x << " " << a.y << " " << a.z;
}

TEST_F(DragAndDrop, TheTableStartsWithEveryPanelInOrderAndEveryPieceDraggable) {
    ASSERT_TRUE(strip->activeSelf());
    ASSERT_EQ(inventory->activePanels.size(), 4u);
    const int order[] = {0, 7, 8, 9};
    const float xs[] = {-1.5f * kGap, -0.5f * kGap, 0.5f * kGap, 1.5f * kGap};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(inventory->activePanels[k].get(), panels[order[k]]);
        EXPECT_NEAR(PanelX(order[k]), xs[k], 1e-3f);
    }
    // Panel 0 stands at -240 in the row, yet its pivot is on the strip's middle: the content has
    // been scrolled by 240 to bring the first piece into view.
    EXPECT_NEAR(CanvasLayout::PivotOf(*panels[0]).x, CanvasLayout::RectOf(*strip).center().x, 1e-3f);
    for (int i = 0; i < kSlots; ++i) {
        auto* dragable = pieces[i]->Get<DragableController>();
        EXPECT_TRUE(dragable->enabled());
        EXPECT_EQ(dragable->InventoryID, i);
    }
    EXPECT_FLOAT_EQ(ProgressManager::singleton->bar->fillAmount, 0.75f);
}

TEST_F(DragAndDrop, APieceThatMayNotBeDraggedIgnoresThePointer) {
    pieces[7]->Get<DragableController>()->SetEnabled(false);
    Press(7);
    DragTo(AimAtPlace(1));
    EXPECT_FALSE(Place(1).isActivated());
    EXPECT_EQ(images[7]->fillAmount, 1);
    EXPECT_EQ(pieces[7]->transform().parent(), &anchors[7]->transform());
    ExpectNear(pieces[7]->transform().localPosition(), vec3(0));
}

TEST_F(DragAndDrop, PickingUpMakesTheFirstFreeFittingPlaceBlinkAndTurnsTheTableToIt) {
    Place(2).id = 0;  // a second place for slot 0's piece, after the first
    // Ends up as the table's rotation in degrees: after the pick-up and a second of waiting the z
    // angle is 8.
    Place(0).pigPosition = {0, 0, 8};
    Press(0);
    EXPECT_TRUE(Place(0).isActivated());
    EXPECT_FALSE(Place(2).isActivated());
    ExpectColor(Shown(0), kActive);
    EXPECT_EQ(images[0]->fillAmount, 0);
    // While held, the piece has no parent and takes the scale kept in its controller. Scrolling is
    // off, so the strip does not follow the same pointer.
    EXPECT_EQ(pieces[0]->transform().parent(), nullptr);
    ExpectNear(pieces[0]->transform().localScale(), pieces[0]->Get<DragableController>()->scale);
    EXPECT_FALSE(scroll->horizontal);
    // The point is on the wall's front face at z 9.9 and below the places, whose boxes span y 1.1
    // to 1.9. So the piece flies home, and the second of waiting covers its flight and the table's
    // turn.
    Release(AimAt({0, 0.5f, 9.9f}));
    StepSeconds(1);
    EXPECT_NEAR(table->transform().eulerAngles().z, 8, 1e-3f);

    Place(0).dropped = true;  // now the later place is the free one
    Press(0);
    EXPECT_FALSE(Place(0).isActivated());
    EXPECT_TRUE(Place(2).isActivated());
}

// The colour is read before each wait, so the samples fall at 0, 0.25, 0.5 and 0.75 seconds: one
// phase lasts a quarter of a second.
TEST_F(DragAndDrop, ATargetBlinksUntilItRestsAndThenFinishesItsDarkPhase) {
    Place(1).Activated();
    const Color phases[] = {kActive, kStay, kActive, kStay};
    for (const Color& phase : phases) {
        ExpectColor(Shown(1), phase);
        StepSeconds(0.25);
    }
    Place(1).Activated();  // a second blink alongside the first
    Place(1).Stay();
    ExpectColor(Shown(1), kStay);
    StepSeconds(0.25);
    ExpectColor(Shown(1), kStay);
    StepSeconds(1);
    ExpectColor(Shown(1), kStay);
}

// Snapping and blinking are separate: the piece previews on a free place with its id that the ray
// meets, here place 3, while place 1 goes on being the blinking target.
TEST_F(DragAndDrop, HoveringSnapsOntoAFittingFreePlaceOnlyAndMovingOffLetsItRest) {
    Place(3).id = 7;  // fits too, but the target is the earlier place 1
    auto& dragable = *pieces[7]->Get<DragableController>();
    dragable.offsetRotation = {0, 0, 30};
    dragable.upOffset = 0.5f;
    Press(7);
    DragTo(AimAtPlace(3));
    ExpectNear(pieces[7]->transform().position(), Place(3).transform().position());
    EXPECT_LT(Math::Angle(pieces[7]->transform().rotation(), Place(3).transform().rotation() * Math::Euler(0, 0, 30)),
              1e-3f);
    ExpectColor(Shown(3), kDropped);

    // Off the place: the piece floats two thirds of the way to the table, lifted by upOffset.
    vec3 onTable{1.5f, 0.8f, 9.9f};
    DragTo(AimAt(onTable));
    ExpectColor(Shown(3), kStay);
    EXPECT_TRUE(Place(1).isActivated());
    // With the camera at the origin, scaling the hit point keeps it on the same ray: (1.5, 0.8,
    // 9.9) becomes (1, 0.533, 6.6), and the lift raises y to 1.033.
    ExpectNear(pieces[7]->transform().position(), onTable * (2.0f / 3.0f) + vec3(0, 0.5f, 0), 1e-3f);

    // Another kind's place gives no preview, nor does a dropped place.
    Place(1).dropped = true;
    // Place 2 is free but wants id 8; place 1 wants id 7 but is already filled. In both cases the
    // piece must keep floating, more than a unit short of the place.
    for (int k : {2, 1}) {
        DragTo(AimAtPlace(k));
        EXPECT_GT(glm::distance(pieces[7]->transform().position(), Place(k).transform().position()), 1);
    }
}

TEST_F(DragAndDrop, ADragWithNothingUnderThePointerLeavesThePieceWhereItWas) {
    Press(8);
    DragTo(AimAt({0, 0.8f, 9.9f}));
    // Taken after a drag that did hit the wall, so the comparison shows that a miss keeps the last
    // held position, not just the resting one.
    vec3 held = pieces[8]->transform().position();
    DragTo({10, 10});  // the ray passes under the table's wall
    ExpectNear(pieces[8]->transform().position(), held);
}

TEST_F(DragAndDrop, ReleasingOnTheFittingPlaceFixesThePieceThere) {
    int cues = Haptics::count(HapticPattern::SoftImpact);
    // A Ref can still be asked whether the panel is alive once it is destroyed; the raw pointer in
    // panels would dangle.
    Ref<Object> panel = panels[8];
    PutOnPlace(8, 2);
    Object& piece = *pieces[8];
    EXPECT_TRUE(Place(2).dropped);
    EXPECT_TRUE(Place(2).particle->activeSelf());
    EXPECT_FALSE(Marker(2).enabled());
    EXPECT_EQ(piece.transform().parent(), &Place(2).transform());
    // The controller and both colliders go with the drop, so the placed piece cannot be picked up
    // again and the filled place no longer stops a ray.
    EXPECT_EQ(piece.Get<DragableController>(), nullptr);
    EXPECT_EQ(piece.Get<Collider>(), nullptr);
    EXPECT_EQ(Place(2).object().Get<Collider>(), nullptr);
    EXPECT_EQ(Haptics::count(HapticPattern::SoftImpact), cues + 1);
    EXPECT_EQ(inventory->activePanels.size(), 3u);
    EXPECT_TRUE(scroll->horizontal);
    Step();
    EXPECT_FALSE(panel.alive());
}

// The rays' offset above the pointer is laid out for a screen 1440 wide; on a phone it was nearly half
// the screen, so a piece let go with the finger on its place went back to the strip.
TEST_F(DragAndDrop, AtEveryScreenSizeTheHeldPieceSitsJustAboveTheFingerAndDropsWhereItShows) {
    struct Case {
        int width, height, slot, place;
    };
    for (Case c : {Case{540, 960, 0, 0}, Case{1080, 1920, 7, 1}, Case{800, 600, 8, 2}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        Step();
        // The offset follows the width alone: 150, 300 and 222 pixels against limits of 384, 768
        // and 240, so 800x600 is the tight case.
        EXPECT_LT(RayAbovePointer(), 0.4f * float(c.height));
        Press(c.slot);
        vec2 finger = AimAt({0.5f, -1, 9.9f});
        DragTo(finger);
        vec2 shown = PieceOnScreen(c.slot);
        EXPECT_NEAR(shown.x, finger.x, 1);
        // The piece floats on the surface ray, so whatever its depth it shows on the screen at the
        // ray's offset above the finger.
        EXPECT_NEAR(shown.y - finger.y, RayAbovePointer(), 1);
        DragTo(AimAtPlace(c.place));
        ExpectNear(pieces[c.slot]->transform().position(), Place(c.place).transform().position(), 1e-4f);
        Release(AimAtPlace(c.place));
        EXPECT_TRUE(Place(c.place).dropped);
        EXPECT_EQ(pieces[c.slot]->transform().parent(), &Place(c.place).transform());
    }
}

TEST_F(DragAndDrop, ReleasingElsewhereOrOnAnUntaggedPlaceSendsThePieceBack) {
    // The place keeps its layer and id; the missing tag alone makes the release on it fail.
    Place(1).object().tag = "Untagged";
    for (vec2 pointer : {AimAt({1, 0.8f, 9.9f}), AimAtPlace(1)}) {
        Press(7);
        DragTo(pointer);
        Release(pointer);
        EXPECT_FALSE(Place(1).dropped);
        EXPECT_FALSE(Place(1).isActivated());
        EXPECT_EQ(images[7]->fillAmount, 1);
        StepSeconds(0.3);
        Step();
        ExpectNear(pieces[7]->transform().position(), anchors[7]->transform().position(), 1e-5f);
        EXPECT_EQ(inventory->activePanels.size(), 4u);
    }
}

TEST_F(DragAndDrop, TheStripStepsAsideWhileItsLastPieceIsHeldAndComesBackWithIt) {
    PutOnPlace(0, 0);
    PutOnPlace(7, 1);
    Press(8);
    EXPECT_TRUE(strip->activeSelf()) << "another piece still rests in the strip";
    DragTo(AimAtPlace(2));
    Release(AimAtPlace(2));
    Press(9);
    EXPECT_FALSE(strip->activeSelf()) << "nothing but the held piece's empty panel is left to show";
    Release(AimAt({1, 0.8f, 9.9f}));
    EXPECT_TRUE(strip->activeSelf());
    StepSeconds(0.3);
    Step();
    ExpectNear(pieces[9]->transform().position(), anchors[9]->transform().position(), 1e-5f);
    EXPECT_EQ(images[9]->fillAmount, 1);

    DropPlaceManager& last = Place(3);  // the places' manager ends itself with the last drop
    Press(9);
    DragTo(AimAtPlace(3));
    Release(AimAtPlace(3));
    EXPECT_TRUE(last.dropped);
    StepSeconds(1);
    EXPECT_FALSE(strip->activeSelf());
}

TEST_F(DragAndDrop, ACancelledDragOverItsPlaceSendsThePieceBackAndDropsNothing) {
    Press(7);
    DragTo(AimAtPlace(1));
    ASSERT_EQ(Shown(1), kDropped) << "the piece previews on its place";
    PointerCancel();
    Step();
    PointerUp(AimAtPlace(1));  // the lift the system still sends after its cancel
    Step();
    EXPECT_FALSE(Place(1).dropped);
    EXPECT_EQ(images[7]->fillAmount, 1);
    StepSeconds(0.3);
    Step();
    ExpectNear(pieces[7]->transform().position(), anchors[7]->transform().position(), 1e-5f);
    EXPECT_EQ(pieces[7]->transform().parent(), &anchors[7]->transform());
    ExpectColor(Shown(1), kStay);
    EXPECT_EQ(inventory->activePanels.size(), 4u);
    EXPECT_TRUE(scroll->horizontal) << "the strip scrolls again";

    PutOnPlace(7, 1);  // the next press is the player's again
    EXPECT_TRUE(Place(1).dropped);
}

TEST_F(DragAndDrop, APieceCaughtOnItsWayBackAndPlacedStaysOnItsPlace) {
    Press(7);
    DragTo(AimAt({1, 0.8f, 9.9f}));
    Release(AimAt({1, 0.8f, 9.9f}));
    Step(3);  // flying back to its slot
    PutOnPlace(7, 1);
    // Longer than the 0.3 second return, so a flight still running after the catch would have
    // carried the piece off its place by now.
    StepSeconds(0.5);
    ExpectNear(pieces[7]->transform().position(), Place(1).transform().position(), 1e-5f);
    EXPECT_EQ(pieces[7]->transform().parent(), &Place(1).transform());
}

TEST_F(DragAndDrop, TheBarFillsPlaceByPlaceAndTheLastEndsThePartOnce) {
    // Fetched while the PlacesManager exists, since the last drop removes that component and
    // places then dangles.
    Image* bar = places->bar.get();
    PutOnPlace(0, 0);
    PutOnPlace(7, 1);
    Step();
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
    PutOnPlace(8, 2);
    PutOnPlace(9, 3);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    EXPECT_EQ(tablePart->deactivations, 1);
    EXPECT_EQ(table->Get<PlacesManager>(), nullptr);
    StepSeconds(1);
    EXPECT_EQ(tablePart->deactivations, 1);
    EXPECT_FALSE(strip->activeSelf());
}

TEST_F(DragAndDrop, OnceThePartHasEndedNoPieceCanBePickedUp) {
    PutOnPlace(0, 0);
    PutOnPlace(7, 1);
    PutOnPlace(8, 2);
    PutOnPlace(9, 3);
    ASSERT_EQ(table->Get<PlacesManager>(), nullptr);
    // Pieces that never entered the strip were made draggable too; placed ones are done with it.
    for (int i = 0; i < kSlots; ++i) {
        if (auto* dragable = pieces[i]->Get<DragableController>()) {
            EXPECT_FALSE(dragable->enabled()) << i;
        }
    }
    // Even a piece switched back on: the table it would be dragged to is gone.
    DragableController& dragable = *pieces[1]->Get<DragableController>();
    dragable.SetEnabled(true);
    Transform* on = pieces[1]->transform().parent();
    // The handlers are called directly, so the check does not depend on where the piece lies or
    // what a pointer would hit.
    dragable.OnPointerDown();
    dragable.OnPointerDrag();
    dragable.OnPointerUp();
    Step();
    EXPECT_EQ(pieces[1]->transform().parent(), on);
}

}  // namespace
}  // namespace whittle::test
