#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/render/OverlayBatch.h"
#include "platform/window/FpsCounter.h"

namespace whittle::test {
namespace {

TEST(FpsCounter, ShowsTheAverageRateAsBlockyDigitsInTheTopRightCorner) {
    Screen::SetSize(540, 960);
    OverlayBatch::instance().Clear();
    FpsCounter fps;
    for (int i = 0; i < 30; ++i) fps.Tick(1.0 / 60.0);  // half a second at 60 frames a second
    EXPECT_EQ(fps.shown(), 60);
    fps.Draw();
    const auto& draws = OverlayBatch::instance().draws();
    // A backing panel, then 6 segments for "6" and 6 for "0".
    ASSERT_EQ(draws.size(), 13u);
    for (const auto& d : draws)
        for (const auto& v : d.triangles) {
            EXPECT_GT(v.position.x, 480);
            EXPECT_GT(v.position.y, 900);
        }
    OverlayBatch::instance().Clear();
}

}  // namespace
}  // namespace whittle::test
