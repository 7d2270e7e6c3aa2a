#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/ui/InterfaceTest.h"

namespace whittle::test {
namespace {

struct ScreenCase {
    int width, height;
    float scale;
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }
};

class CanvasScaleTest : public InterfaceTest, public ::testing::WithParamInterface<ScreenCase> {};

// The portrait reference layout is scaled as large as the blend asks, but never past the screen.
TEST_P(CanvasScaleTest, ScalesTheReferenceLayoutToFitTheScreen) {
    const ScreenCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    Canvas& canvas = MakeCanvas();
    float scale = canvas.scaleFactor();
    EXPECT_NEAR(scale, c.scale, 1e-4f);
    if (c.width == 0) return;  // a minimised window: nothing to fit, but no infinities either
    EXPECT_LE(540 * scale, c.width + 1e-3f);
    EXPECT_LE(960 * scale, c.height + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScreenCase{540, 960, 1}, ScreenCase{1080, 1920, 2},
                                           ScreenCase{1080, 2340, 2},       // tall phone: the width decides
                                           ScreenCase{1920, 1080, 1.125f},  // desktop window: the height decides
                                           ScreenCase{1536, 2048, 2.1333f}, ScreenCase{0, 0, 1}));

TEST_F(InterfaceTest, RootCanvasesComeBySortingOrderAndNestedOnesAreLeftOut) {
    Canvas& top = MakeCanvas(5);
    Canvas& bottom = MakeCanvas(-1);
    Canvas& middle = MakeCanvas(0);
    Object& nestedObject = Element(middle, {0, 0}, {10, 10});
    Canvas& nested = nestedObject.Add<Canvas>();
    Canvas& off = MakeCanvas(1);
    off.object().SetActive(false);

    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(Canvas::RootsInDrawOrder(), (std::vector<Canvas*>{&bottom, &middle, &top}));
}

}  // namespace
}  // namespace whittle::test
