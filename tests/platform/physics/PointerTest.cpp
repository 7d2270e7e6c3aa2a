/*
 * Checks which object hears a pointer's press, drag and release. A press goes to the nearest
 * collider under the pointer, and that object then owns the pointer until the release, whatever
 * lies under it later. Handlers write to a shared log, so one comparison covers both who was
 * called and in which order. Queued input takes effect in the next Step, so each change is
 * followed by a Step before the log is read. The last test adds a canvas and shows that a button
 * takes the press before any collider.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTest.h"
#include "platform/render/Camera.h"

namespace whittle::test {
namespace {

// The log must be set before the first event arrives, as the handlers use it unchecked.
struct PointerRecorder : Component {
    std::vector<std::string>* log = nullptr;
    void OnPointerDown() override { log->push_back(object().name + " down"); }
    void OnPointerDrag() override { log->push_back(object().name + " drag"); }
    void OnPointerUp() override { log->push_back(object().name + " up"); }
};

using Entries = std::vector<std::string>;

// A camera at z = -10 looking along +z; the screen's middle looks at the origin.
class PointerTest : public PhysicsTest {
protected:
    // Piece's front face is at z = -0.5 and Behind's at 3 - 2.5 = 0.5, so a ray through the middle
    // meets Piece first and reaches Behind only when Piece is left out.
    void SetUp() override {
        PhysicsTest::SetUp();
        Object& camera = Make("Camera");
        camera.tag = "MainCamera";
        camera.transform().SetPosition({0, 0, -10});
        camera.Add<Camera>();
        piece = &Watched(Box("Piece", {0, 0, 0}));
        Watched(Box("Behind", {0, 0, 3}, vec3(5)));
    }
    Object& Watched(Object& o) {
        o.Add<PointerRecorder>().log = &log;
        return o;
    }
    void MoveTo(vec2 p) { Input::Queue({PointerAction::Move, p}); }

    const vec2 kMiddle{270, 480};
    const vec2 kAside{500, 900};
    Object* piece = nullptr;
};

// The press frame logs no drag. After it each held frame logs one, moved or not, and the release
// frame logs only the up, although the pointer has gone to kAside by then.
TEST_F(PointerTest, PressDragEveryLaterHeldFrameReleaseToTheOwnerWherever) {
    PointerDown(kMiddle);
    Step();
    EXPECT_EQ(log, (Entries{"Piece down"}));
    Step();
    MoveTo(kAside);
    Step();
    EXPECT_EQ(log, (Entries{"Piece down", "Piece drag", "Piece drag"}));
    PointerUp(kAside);
    Step(2);
    EXPECT_EQ(log, (Entries{"Piece down", "Piece drag", "Piece drag", "Piece up"}));
}

// With Piece inactive the press falls to Behind. The corner tap meets neither box, so nobody hears
// it.
TEST_F(PointerTest, NearestColliderTakesThePressAndNothingTakesMissedOnes) {
    piece->SetActive(false);
    Tap(kMiddle);
    EXPECT_EQ(log, (Entries{"Behind down", "Behind up"}));
    log.clear();
    Tap({5, 5});
    EXPECT_TRUE(log.empty());
}

// Disabling the handler silences it but does not give up the press: once enabled again it gets the
// drag without a new down. When the owner is destroyed, neither a drag nor the up passes to
// Behind.
TEST_F(PointerTest, DisabledHandlersAreSkippedAndAGoneOwnerEndsQuietly) {
    piece->Get<PointerRecorder>()->SetEnabled(false);
    PointerDown(kMiddle);
    Step(2);
    EXPECT_TRUE(log.empty());
    piece->Get<PointerRecorder>()->SetEnabled(true);
    Step();
    EXPECT_EQ(log, (Entries{"Piece drag"}));
    Destroy(*piece);
    Step();
    PointerUp(kMiddle);
    Step();
    EXPECT_EQ(log, (Entries{"Piece drag"}));
}

TEST_F(PointerTest, IgnoreRaycastLayerIsNotPressed) {
    piece->layer = "Ignore Raycast";
    Tap(kMiddle);
    EXPECT_EQ(log, (Entries{"Behind down", "Behind up"}));
}

}  // namespace
}  // namespace whittle::test

#include "platform/ui/Button.h"
#include "platform/ui/InterfaceTest.h"

namespace whittle::test {
namespace {

// A press that a button takes never reaches the collider behind it, nor does its release.
class InterfacePointerTest : public InterfaceTest {};

// The button and the box both lie under the centre, so an empty log means the button kept the
// whole tap. The second tap, 200 away, misses the button but still meets the 5 wide box, which
// shows that the box could be hit all along.
TEST_F(InterfacePointerTest, ButtonPressIsNotSeenByColliders) {
    Object& camera = Make("Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0, 0, -10});
    camera.Add<Camera>();
    Object& piece = Make("Piece");
    piece.Add<BoxCollider>().size = vec3(5);
    std::vector<std::string> log;
    piece.Add<PointerRecorder>().log = &log;
    Canvas& canvas = MakeCanvas();
    Element(canvas, {0, 0}, {100, 60}, "Button").Add<Button>();
    Tap(kCentre);
    EXPECT_TRUE(log.empty());
    Tap(kCentre + vec2(0, 200));
    EXPECT_EQ(log, (std::vector<std::string>{"Piece down", "Piece up"}));
}

}  // namespace
}  // namespace whittle::test
