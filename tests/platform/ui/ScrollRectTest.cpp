/*
 * Checks how dragging a strip moves its content and how the content's row is laid out. Drag queues
 * a press and a move with a frame for each and leaves the pointer down, so a test can go on with
 * the same drag or has to release it itself. The content's anchored position shows the scrolling.
 * An observer component records that position and the world's presses from inside Update, which
 * tells what game code sees in the same frames.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTest.h"

namespace whittle::test {
namespace {

// Reads the content's position in Update and what the world saw of the pointer.
struct Observer : Component {
    Ref<RectTransform> content;
    // One entry per frame, taken before that frame's drag is applied.
    std::vector<float> seenX;
    int worldPresses = 0;
    void Update() override {
        seenX.push_back(content->anchoredPosition.x);
        worldPresses += Input::pressed();
    }
};

// A strip across the bottom of the screen with a row of items in it.
class ScrollRectTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        canvas = &MakeCanvas();
        // The strip's middle is at pixel (270, 100), so it covers y from 0 to 200 over the full
        // width.
        Object& view = Element(*canvas, {0, -380}, {540, 200}, "Strip");
        view.Add<Image>();
        scroll = &view.Add<ScrollRect>();
        Object& content = Element(view, {0, 0}, {0, 200}, "Content");
        scroll->content = content.Get<RectTransform>();
        scroll->viewport = view.Get<RectTransform>();
        observer = &Make("Observer").Add<Observer>();
        observer->content = scroll->content;
    }
    void Drag(vec2 from, vec2 to) {
        PointerDown(from);
        // Without this frame, press and move would arrive together and the drag would have no
        // frame at its starting point.
        Step();
        Input::Queue({PointerAction::Move, to});
        Step();
    }
    float contentX() const { return scroll->content->anchoredPosition.x; }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    Observer* observer = nullptr;
    const vec2 onStrip = kCentre + vec2(0, -380);
};

TEST_F(ScrollRectTest, ADragThatStartsOnItMovesTheContentAndTheWorldStillGetsThePress) {
    Drag(onStrip, onStrip + vec2(-120, 40));
    EXPECT_FLOAT_EQ(contentX(), -120);                               // horizontal only, one to one
    Input::Queue({PointerAction::Move, onStrip + vec2(-150, 300)});  // off the strip is still the same drag
    Step();
    EXPECT_FLOAT_EQ(contentX(), -150);
    // The release carries a new position too, and those last 10 pixels still count.
    PointerUp(onStrip + vec2(-160, 300));
    Step();
    EXPECT_FLOAT_EQ(contentX(), -160);
    EXPECT_FALSE(scroll->dragging());

    Input::Queue({PointerAction::Move, onStrip + vec2(100, 0)});
    Step();
    EXPECT_FLOAT_EQ(contentX(), -160);  // no inertia after the release
    EXPECT_EQ(observer->worldPresses, 1);
}

TEST_F(ScrollRectTest, TheDragIsAppliedAfterTheFrameUpdates) {
    Drag(onStrip, onStrip + vec2(50, 0));
    // The two frames of Drag. The second one still sees 0, although the content stands at 50 when
    // it ends.
    EXPECT_EQ(observer->seenX, (std::vector<float>{0, 0}));
    Step();
    EXPECT_EQ(observer->seenX.back(), 50);
}

TEST_F(ScrollRectTest, ADragThatStartsElsewhereOrOnAButtonDoesNotScroll) {
    Drag(kCentre, onStrip + vec2(100, 0));
    EXPECT_FLOAT_EQ(contentX(), 0);
    // The first press is lifted before the second drag, which has to begin with a press of its
    // own.
    PointerUp(onStrip);
    Step();

    Element(scroll->object(), {0, 0}, {100, 100}, "Button").Add<Button>();
    // The press lands on the button in the middle of the strip, so the strip gets no drag.
    Drag(onStrip, onStrip + vec2(100, 0));
    EXPECT_FLOAT_EQ(contentX(), 0);
}

TEST_F(ScrollRectTest, BlockingStopsTheDragAtOnceAndLiftingItResumesWithoutAJump) {
    Drag(onStrip, onStrip + vec2(30, 0));
    scroll->blocked = true;
    Input::Queue({PointerAction::Move, onStrip + vec2(80, 0)});
    Step();
    EXPECT_FLOAT_EQ(contentX(), 30);
    scroll->blocked = false;
    Input::Queue({PointerAction::Move, onStrip + vec2(90, 0)});
    Step();
    // Only the 10 pixels from 80 to 90 are added to 30. The move made while blocked is dropped,
    // not caught up later, which would give 90.
    EXPECT_FLOAT_EQ(contentX(), 40);
}

TEST_F(ScrollRectTest, DragsAreMeasuredInCanvasPixels) {
    Screen::SetSize(1080, 1920);
    // On the doubled screen the same spot has doubled pixel coordinates. At scale 2 a drag of 100
    // pixels is 50 canvas pixels.
    vec2 onBigStrip = onStrip * 2.0f;
    Drag(onBigStrip, onBigStrip + vec2(-100, 0));
    EXPECT_FLOAT_EQ(contentX(), -50);
}

TEST_F(ScrollRectTest, RefreshLayoutLinesUpTheActiveItemsAndSizesTheContent) {
    Object& content = scroll->content->object();
    auto& row = content.Add<HorizontalLayoutGroup>();
    row.spacing = 10;
    row.paddingLeft = 20;
    row.childWidth = 100;
    std::vector<Object*> items;
    for (int i = 0; i < 4; ++i) items.push_back(&Element(content, {0, 0}, {50, 180}, "Item"));
    items[1]->SetActive(false);
    // A pivot on the left edge instead of in the middle. The item's rectangle must still start
    // where the row puts it.
    items[3]->Get<RectTransform>()->pivot = {0, 0.5f};
    scroll->RefreshLayout();

    // Left padding, three active items and the two gaps between them: 340. The inactive item takes
    // neither width nor spacing.
    EXPECT_FLOAT_EQ(scroll->content->sizeDelta.x, 20 + 3 * 100 + 2 * 10);
    ScreenRect all = scroll->contentRect();
    EXPECT_FLOAT_EQ(all.size().x, 340);
    std::vector<float> lefts;
    for (Object* item : {items[0], items[2], items[3]}) {
        ScreenRect r = CanvasLayout::RectOf(*item);
        EXPECT_FLOAT_EQ(r.size().x, 100);
        lefts.push_back(r.min.x - all.min.x);
    }
    // Each step is 100 + 10 from the left padding of 20. The items' own width of 50 is replaced by
    // childWidth.
    EXPECT_EQ(lefts, (std::vector<float>{20, 130, 240}));

    Drag(onStrip, onStrip + vec2(-70, 0));
    EXPECT_FLOAT_EQ(scroll->contentRect().min.x, all.min.x - 70);
}

}  // namespace
}  // namespace whittle::test
