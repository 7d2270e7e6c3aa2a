/*
 * Checks what the interface hands to the overlay batch: draw order, textures, colours and pixel
 * bounds. The tests build elements on a canvas, run a frame and call Drawn, which clears the
 * shared batch and renders the interface again. Its result therefore shows the state at that
 * moment, even when something changed after the last Step. The returned list belongs to the batch
 * and is replaced by the next Drawn call, so a value needed later has to be copied first.
 */
#include "platform/ui/InterfaceRenderer.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Texture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/InterfaceTest.h"

namespace whittle::test {
namespace {

struct Box {
    // Inside out at the start, so the first vertex sets both corners. A draw without triangles
    // would keep these values.
    vec2 min{1e9f}, max{-1e9f};
};
Box BoundsOf(const OverlayBatch::Draw& draw) {
    Box b;
    for (const OverlayVertex& v : draw.triangles) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

class InterfaceRendererTest : public InterfaceTest {
protected:
    Image& MakeImage(Object& parent, vec2 centre, vec2 size, Color color) {
        Image& image = Element(parent, centre, size, "Image").Add<Image>();
        image.color = color;
        return image;
    }
    Image& MakeImage(Canvas& canvas, vec2 centre, vec2 size, Color color) {
        return MakeImage(canvas.object(), centre, size, color);
    }
    Text& MakeText(Canvas& canvas, const std::string& words, TextAlignment alignment = TextAlignment::Center) {
        Text& text = Element(canvas, {0, 0}, {400, 100}, "Label").Add<Text>();
        text.text = words;
        text.alignment = alignment;
        return text;
    }
};

TEST_F(InterfaceRendererTest, DrawsImagesInTheirColourWithTheirSprite) {
    Canvas& canvas = MakeCanvas();
    auto sprite = std::make_shared<Texture>(4, 4);
    Image& pictured = MakeImage(canvas, {-100, 0}, {100, 50}, Color(1, 0, 0, 0.5f));
    pictured.sprite = sprite;
    MakeImage(canvas, {100, 0}, {20, 20}, Color(0, 1, 0, 1));
    Step();

    const auto& draws = Drawn();
    // An assertion that ends the test, because the lines below index into the list.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].texture, sprite);
    EXPECT_FALSE(draws[0].alphaTexture);
    EXPECT_EQ(draws[0].triangles[0].color, Color(1, 0, 0, 0.5f));
    Box box = BoundsOf(draws[0]);
    // The image is 100x50 around (-100, 0), so x runs from -150 to -50 and y from -25 to 25.
    EXPECT_EQ(box.min, kCentre + vec2(-150, -25));
    EXPECT_EQ(box.max, kCentre + vec2(-50, 25));
    EXPECT_EQ(draws[1].texture, nullptr);  // plain colour
    EXPECT_EQ(draws[1].triangles[0].color, Color(0, 1, 0, 1));
}

TEST_F(InterfaceRendererTest, AFilledImageCoversItsFilledPartOnScreen) {
    Canvas& canvas = MakeCanvas();
    Image& bar = MakeImage(canvas, {0, 0}, {200, 40}, Color(1));
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    Image& clock = MakeImage(canvas, {0, 200}, {100, 100}, Color(1));
    clock.fillMethod = FillMethod::Radial;
    clock.fillAmount = 0.5f;
    Step();

    const auto& draws = Drawn();
    ASSERT_EQ(draws.size(), 2u);
    Box barBox = BoundsOf(draws[0]);
    // A quarter of the 200 wide bar is 50 pixels, from -100 to -50, at full height.
    EXPECT_EQ(barBox.min, kCentre + vec2(-100, -20));
    EXPECT_EQ(barBox.max, kCentre + vec2(-50, 20));
    Box clockBox = BoundsOf(draws[1]);
    // Half a turn from the top covers the right half of the clock: x from 0 to 50, and y from 200
    // - 50 to 200 + 50.
    EXPECT_EQ(clockBox.min, kCentre + vec2(0, 150));
    EXPECT_EQ(clockBox.max, kCentre + vec2(50, 250));
}

TEST_F(InterfaceRendererTest, InactiveObjectsAndDisabledComponentsAreNotDrawn) {
    Canvas& canvas = MakeCanvas();
    Object& panel = Element(canvas, {0, 0}, {300, 300}, "Panel");
    panel.Add<Image>();
    MakeImage(panel, {0, 0}, {50, 50}, Color(1, 0, 0, 1));
    MakeImage(canvas, {0, 0}, {10, 10}, Color(0, 0, 1, 1)).SetEnabled(false);
    Step();
    // The panel and its child. The third image is disabled by itself, while its canvas and object
    // stay active.
    EXPECT_EQ(Drawn().size(), 2u);

    panel.SetActive(false);  // hides the panel and everything on it
    EXPECT_TRUE(Drawn().empty());

    // The panel is shown again first, so that the empty result below can only come from the
    // disabled canvas.
    panel.SetActive(true);
    canvas.SetEnabled(false);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(InterfaceRendererTest, CanvasesDrawBySortingOrderAndEachInHierarchyOrder) {
    // The front canvas is made first, so drawing in order of creation would fail.
    Canvas& front = MakeCanvas(2);
    Canvas& back = MakeCanvas(1);
    Object& panel = MakeImage(back, {0, 0}, {300, 300}, Color(0.1f)).object();
    // A child is drawn right after its parent and before the parent's next sibling. The grey
    // values serve as labels for the expected order.
    MakeImage(panel, {0, 0}, {10, 10}, Color(0.2f));
    MakeImage(back, {0, 0}, {10, 10}, Color(0.3f));
    MakeImage(front, {0, 0}, {10, 10}, Color(0.4f));
    Step();

    std::vector<float> order;
    for (const auto& d : Drawn()) order.push_back(d.triangles[0].color.x);
    EXPECT_EQ(order, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(InterfaceRendererTest, TextIsDrawnFromTheFontAtlasAsCoverage) {
    Canvas& canvas = MakeCanvas();
    Text& label = MakeText(canvas, "Level 1");
    label.color = Color(1, 1, 0, 1);
    Step();

    const auto& draws = Drawn();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0].alphaTexture);
    ASSERT_NE(draws[0].texture, nullptr);
    EXPECT_EQ(draws[0].texture, Font::Get(false)->atlas());
    EXPECT_EQ(draws[0].triangles.size(), 6u * 6);  // six letters; the space has no box
    EXPECT_EQ(draws[0].triangles[0].color, Color(1, 1, 0, 1));
    Box box = BoundsOf(draws[0]);
    // The bounds are those of the letters and not of the line, so their middle matches the
    // screen's only within a few pixels.
    EXPECT_NEAR((box.min.x + box.max.x) / 2, kCentre.x, 3);
    EXPECT_NEAR((box.min.y + box.max.y) / 2, kCentre.y, 8);
    EXPECT_LT(box.max.y - box.min.y, label.fontSize * 1.2f);
}

TEST_F(InterfaceRendererTest, TextLinesFollowTheirAlignmentAndBoldHasItsOwnFace) {
    Canvas& canvas = MakeCanvas();
    MakeText(canvas, "Left", TextAlignment::Left);
    MakeText(canvas, "Right", TextAlignment::Right).bold = true;
    Step();

    const auto& draws = Drawn();
    ASSERT_EQ(draws.size(), 2u);
    // The label is 400 wide and centred, so its edges lie 200 pixels to either side of the middle.
    const float rectLeft = kCentre.x - 200, rectRight = kCentre.x + 200;
    EXPECT_NEAR(BoundsOf(draws[0]).min.x, rectLeft, 6);
    EXPECT_NEAR(BoundsOf(draws[1]).max.x, rectRight, 6);
    EXPECT_NE(draws[0].texture, draws[1].texture);
}

TEST_F(InterfaceRendererTest, TextGrowsWithTheCanvasScale) {
    Canvas& canvas = MakeCanvas();
    MakeText(canvas, "Ab");
    Step();
    // Kept by value, because the next Drawn call empties the list this was measured from.
    Box small = BoundsOf(Drawn()[0]);
    // Twice the reference size in both directions gives a canvas scale of 2. No Step follows, so
    // the render itself has to pick up the new size.
    Screen::SetSize(1080, 1920);
    Box large = BoundsOf(Drawn()[0]);
    EXPECT_NEAR(large.max.y - large.min.y, 2 * (small.max.y - small.min.y), 1e-3f);
    EXPECT_NEAR(large.max.x - large.min.x, 2 * (small.max.x - small.min.x), 1e-3f);
}

TEST_F(InterfaceRendererTest, AMissingFontIsReportedOnceAndItsTextIsNotDrawn) {
    // The font directory and the log sink are shared by the whole program, so the old directory is
    // kept to be put back below.
    auto shipped = Font::directory();
    Font::SetDirectory("/nonexistent/fonts");
    std::vector<std::string> warnings;
    Log::SetSink([&](const std::string& level, const std::string& line) {
        if (level == "warning") warnings.push_back(line);
    });
    Canvas& canvas = MakeCanvas();
    MakeText(canvas, "Level 1");
    MakeImage(canvas, {0, 0}, {10, 10}, Color(1));
    // Several frames, so that a warning repeated per frame would be noticed.
    Step(3);
    // Rendered while the fonts are still missing. The sink and directory are restored before the
    // first check, because a failed assertion leaves the test early and the sink refers to a local
    // list.
    size_t drawn = Drawn().size();
    Log::SetSink(nullptr);
    Font::SetDirectory(shipped);

    EXPECT_EQ(drawn, 1u);  // the image only
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace whittle::test
