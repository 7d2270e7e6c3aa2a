/*
 * Checks where canvas elements end up in the world when their canvas hangs in front of a camera.
 * Positions are compared in both directions: from pixel and depth to world, and from world back to
 * pixel and depth. Step runs the frames in which elements are placed, and one test calls
 * CanvasPlacement::PlaceAll itself to get a pose without another frame. The camera and canvas from
 * SetUp are shared by the rows of the change table, so that loop puts their values back before it
 * builds the elements for a row.
 */
#include "platform/ui/CanvasPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/InterfaceTest.h"
#include "support/ExpectNear.h"

namespace whittle::test {
namespace {

// A camera at (1, 2, 3) looking along world +x, the canvas 10 units in front of it.
class CanvasPlacementTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Object& eye = Make("Main Camera");
        eye.tag = "MainCamera";
        camera = &eye.Add<Camera>();
        // The camera is turned and away from the origin so that a swapped axis or a forgotten
        // offset shows. The canvas middle has to be (1 + 10, 2, 3).
        eye.transform().SetPositionAndRotation({1, 2, 3}, Math::Euler(0, 90, 0));
        canvas = &MakeCanvas();
        canvas->planeDistance = 10;
    }

    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasPlacementTest, EveryElementSitsAtItsPivotOnThePlaneInFrontOfTheCamera) {
    Object& corner = Element(*canvas, {0, 0}, {100, 100}, "Corner");
    auto* rt = corner.Get<RectTransform>();
    // With anchor and pivot both in the corner and no offset, the pivot lies on pixel (540, 960)
    // whatever size the element has.
    rt->anchorMin = rt->anchorMax = {1, 1};  // the top-right corner of the screen
    rt->pivot = {1, 1};
    Step();

    ExpectNear(canvas->transform().position(), vec3(11, 2, 3));  // the screen's middle
    // Half the visible height at depth 10 follows from the field of view, and half the width from
    // the aspect ratio. At 60 degrees they are about 5.77 and 3.25, which puts the corner near
    // (11, 7.77, -0.25).
    float halfHeight = 10 * std::tan(glm::radians(camera->fieldOfView / 2));
    float halfWidth = halfHeight * 540.0f / 960.0f;
    // Camera right is world -z here, camera up is world +y.
    ExpectNear(corner.transform().position(), vec3(11, 2 + halfHeight, 3 - halfWidth));
    EXPECT_LT(Math::Angle(corner.transform().rotation(), camera->transform().rotation()), 1e-3f);
    // The way back through the camera has to give the corner pixel again, with the plane distance
    // as depth.
    vec3 back = camera->WorldToScreenPoint(corner.transform().position());
    ExpectNear(back, vec3(540, 960, 10), 1e-2f);
}

TEST_F(CanvasPlacementTest, APieceRestingOnAnAnchorFollowsItWhenTheContentScrolls) {
    Object& view = Element(*canvas, {0, -380}, {540, 200}, "Strip");
    auto& scroll = view.Add<ScrollRect>();
    Object& content = Element(view, {0, 0}, {540, 200}, "Content");
    scroll.content = content.Get<RectTransform>();
    Object& anchor = Element(content, {0, 0}, {100, 100}, "Slot");
    // The test gives Piece no RectTransform, only a local offset, so it can follow the scrolling
    // only through its parent's transform.
    Object& piece = Make("Piece", &anchor);
    piece.transform().SetLocalPosition({0, 0, -0.5f});
    Step();
    vec3 before = piece.transform().position();

    vec2 onStrip = kCentre + vec2(0, -380);
    PointerDown(onStrip);
    // The press gets its own frame, so the move that follows is measured from it.
    Step();
    Input::Queue({PointerAction::Move, onStrip + vec2(96, 0)});
    Step();

    vec3 slotNow = camera->WorldToScreenPoint(anchor.transform().position());
    // At canvas scale 1 a drag of 96 pixels moves the slot from x 270 to 366.
    EXPECT_NEAR(slotNow.x, kCentre.x + 96, 1e-2f);
    ExpectNear(piece.transform().position(), anchor.transform().TransformPoint({0, 0, -0.5f}));
    // Without this, the check on the offset would also pass if neither the slot nor the piece had
    // moved.
    EXPECT_GT(glm::length(piece.transform().position() - before), 0.1f);
    EXPECT_TRUE(piece.transform().parent() == &anchor.transform());
}

TEST_F(CanvasPlacementTest, PlaceAllGivesAMovedElementItsPoseAtOnceEvenWhenHidden) {
    Object& panel = Element(*canvas, {0, 0}, {100, 100}, "Panel");
    panel.SetActive(false);
    Step();
    // The change comes after the last Step, so the new pose can only come from PlaceAll. Pixel y
    // becomes 480 + 240 = 720.
    panel.Get<RectTransform>()->anchoredPosition = {0, 240};  // a quarter screen up
    CanvasPlacement::PlaceAll();
    vec3 screen = camera->WorldToScreenPoint(panel.transform().position());
    ExpectNear(screen, vec3(270, 720, 10), 1e-2f);
}

struct LayoutChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture. What they change is
    // passed in.
    void (*change)(Camera& camera, Canvas& canvas, Object& panel, Object& other);
};

// The layout runs only when something it reads changed; each such change must still reach the
// elements in that frame, as a layout from scratch would place them.
TEST_F(CanvasPlacementTest, EveryLayoutInputChangeIsPlacedAndAFrameWithoutOneWritesNoPose) {
    const LayoutChangeCase cases[] = {
        {"the anchored position",
         [](Camera&, Canvas&, Object& p, Object&) {
             p.Get<RectTransform>()->anchoredPosition = {30, 40};
         }},
        {"the pivot",
         [](Camera&, Canvas&, Object& p, Object&) {
             p.Get<RectTransform>()->pivot = {0, 1};
         }},
        {"the anchors",
         [](Camera&, Canvas&, Object& p, Object&) {
             p.Get<RectTransform>()->anchorMin = {0, 0};
         }},
        {"the screen", [](Camera&, Canvas&, Object&, Object&) { Screen::SetSize(1080, 1920); }},
        {"the camera moved",
         [](Camera& c, Canvas&, Object&, Object&) {
             c.transform().SetPosition({0, 5, 0});
         }},
        {"the field of view", [](Camera& c, Canvas&, Object&, Object&) { c.fieldOfView = 40; }},
        {"orthographic", [](Camera& c, Canvas&, Object&, Object&) { c.orthographic = true; }},
        {"the plane distance", [](Camera&, Canvas& k, Object&, Object&) { k.planeDistance = 4; }},
        {"the reference resolution",
         [](Camera&, Canvas& k, Object&, Object&) {
             k.referenceResolution = {1080, 960};
         }},
        {"moved under another element",
         [](Camera&, Canvas&, Object& p, Object& o) { p.transform().SetParent(&o.transform()); }},
        {"its pose written by the game",
         [](Camera&, Canvas&, Object& p, Object&) {
             // The expected position is computed from the rectangle, so the placement has to
             // overwrite this pose and not keep it.
             p.transform().SetPosition({7, 7, 7});
         }},
        {"the parent's rectangle",
         [](Camera&, Canvas&, Object&, Object& o) {
             o.Get<RectTransform>()->sizeDelta = {300, 10};
         }},
    };
    for (const LayoutChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rows have changed the shared screen, camera and canvas. Each row starts from the
        // same values again, so its result doesn't depend on the order of the table.
        Screen::SetSize(540, 960);
        camera->transform().SetPositionAndRotation({1, 2, 3}, Math::Euler(0, 90, 0));
        camera->fieldOfView = 60;
        camera->orthographic = false;
        canvas->planeDistance = 10;
        canvas->referenceResolution = {540, 960};
        Object& other = Element(*canvas, {-100, 0}, {200, 200}, "Other");
        Object& panel = Element(other, {50, 60}, {100, 100}, "Panel");
        // Panel starts directly under the canvas, so that the row which moves it under Other
        // really changes its parent.
        panel.transform().SetParent(&canvas->transform());
        Step();
        // The first Step has placed the new elements. The count is read after it, so one more
        // frame without a change must leave it as it is.
        const uint64_t changes = Transform::changeCount();
        Step();
        EXPECT_EQ(Transform::changeCount(), changes) << "nothing changed, nothing placed";
        c.change(*camera, *canvas, panel, other);
        Step();
        // Taken after the change from the current layout, camera and plane distance, so one
        // formula serves the whole table. In the plane distance row, for example, the depth used
        // here is 4.
        const vec3 expected = camera->ScreenToWorldPoint(vec3(CanvasLayout::PivotOf(panel), canvas->planeDistance));
        ExpectNear(panel.transform().position(), expected, 1e-3f);
        EXPECT_LT(Math::Angle(panel.transform().rotation(), camera->transform().rotation()), 1e-3f);
        // The next row makes its own pair of elements, so this pair must not stay on the shared
        // canvas.
        Destroy(other);
        Destroy(panel);
        Step();
    }
}

}  // namespace
}  // namespace whittle::test
