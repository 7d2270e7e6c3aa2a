/*
 * Checks the triangles built for filled images by their geometry instead of by a fixed vertex
 * list. For each table row the signed areas are summed and the bounds collected, then both are
 * compared with the expected share of the rectangle. Area and bounds are both needed: three
 * quarters of a radial fill has the same bounds as a whole one. A separate test pins down the
 * exact point where a radial edge ends.
 */
#include "platform/ui/internal/ImageMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace whittle {
namespace {

struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    // The expected share of the area, which is not always the amount: None with 0.3 covers 1, an
    // amount of 3 covers 1, and NaN covers 0.
    float coveredFraction;
    vec2 boundsMin, boundsMax;  // of the covered part, as fractions of the rectangle
};

// Failing cases print by name in the test output.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

// Half the cross product of two edges, positive for counter-clockwise corners when y points up.
// (0,0), (1,0), (0,1) gives 0.5, and swapping the last two gives -0.5.
float SignedArea(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c) {
    vec2 u = b.position - a.position, v = c.position - a.position;
    return 0.5f * (u.x * v.y - u.y * v.x);
}

class ImageFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTest, CoversTheFilledPartOfItsRectangle) {
    const FillCase& c = GetParam();
    // Not square and not at the origin, so mixed-up axes or a missing offset fail. It also shows
    // that the radial turn is measured on the unit square: an eighth has to reach the corner,
    // although the corner of this 200x400 rectangle is not at 45 degrees.
    const ScreenRect rect{{100, 200}, {300, 600}};
    auto triangles = ImageMesh::Build(rect, c.method, c.amount, Color(1, 0, 0, 1));
    // The loop below reads three vertices at a time, so a stray vertex has to stop the test here.
    ASSERT_EQ(triangles.size() % 3, 0u);

    float area = 0;
    // Start inside out, so the first vertex sets both.
    vec2 lo(1e9f), hi(-1e9f);
    for (size_t i = 0; i < triangles.size(); i += 3) {
        float a = SignedArea(triangles[i], triangles[i + 1], triangles[i + 2]);
        EXPECT_GE(a, 0) << "triangle " << i / 3 << " is clockwise";
        area += a;
    }
    for (const OverlayVertex& v : triangles) {
        vec2 fraction = (v.position - rect.min) / rect.size();
        EXPECT_NEAR(v.uv.x, fraction.x, 1e-5f);  // the texture stays put while the fill grows
        EXPECT_NEAR(v.uv.y, fraction.y, 1e-5f);
        EXPECT_EQ(v.color, Color(1, 0, 0, 1));
        lo = glm::min(lo, fraction);
        hi = glm::max(hi, fraction);
    }
    EXPECT_NEAR(area / (rect.size().x * rect.size().y), c.coveredFraction, 1e-5f);
    // An empty fill leaves lo and hi at their starting values, so there are no bounds to compare.
    if (c.coveredFraction > 0) {
        EXPECT_NEAR(lo.x, c.boundsMin.x, 1e-5f);
        EXPECT_NEAR(lo.y, c.boundsMin.y, 1e-5f);
        EXPECT_NEAR(hi.x, c.boundsMax.x, 1e-5f);
        EXPECT_NEAR(hi.y, c.boundsMax.y, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(FillCase{"NoneIgnoresTheAmount", FillMethod::None, 0.3f, 1, {0, 0}, {1, 1}},
                      FillCase{"HorizontalFromTheLeft", FillMethod::Horizontal, 0.25f, 0.25f, {0, 0}, {0.25f, 1}},
                      FillCase{"VerticalFromTheBottom", FillMethod::Vertical, 0.25f, 0.25f, {0, 0}, {1, 0.25f}},
                      FillCase{
                          "RadialEighthToTheTopRightCorner", FillMethod::Radial, 0.125f, 0.125f, {0.5f, 0.5f}, {1, 1}},
                      FillCase{"RadialQuarterIsTheTopRight", FillMethod::Radial, 0.25f, 0.25f, {0.5f, 0.5f}, {1, 1}},
                      FillCase{"RadialHalfIsTheRightHalf", FillMethod::Radial, 0.5f, 0.5f, {0.5f, 0}, {1, 1}},
                      FillCase{"RadialThreeQuarters", FillMethod::Radial, 0.75f, 0.75f, {0, 0}, {1, 1}},
                      FillCase{"RadialWhole", FillMethod::Radial, 1, 1, {0, 0}, {1, 1}},
                      FillCase{"AmountAboveOneIsWhole", FillMethod::Horizontal, 3, 1, {0, 0}, {1, 1}},
                      FillCase{"EmptyDrawsNothing", FillMethod::Radial, 0, 0, {}, {}},
                      FillCase{"NaNDrawsNothing", FillMethod::Vertical, std::nanf(""), 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A sixth of a turn from the top meets the unit square's right edge 0.5 / tan(60°) above its middle.
TEST(ImageMeshTest, RadialEdgeEndsWhereTheTurnMeetsTheRectangle) {
    const ScreenRect unit{{0, 0}, {1, 1}};
    auto triangles = ImageMesh::Build(unit, FillMethod::Radial, 1.0f / 6, Color(1));
    ASSERT_EQ(triangles.size(), 6u);   // top to the corner, the corner to the end
    // The turn runs clockwise but the triangles wind counter-clockwise, so in the second triangle
    // the end point comes before the corner: index 4, not 5.
    vec2 end = triangles[4].position;  // the fan's last rim point
    EXPECT_NEAR(end.x, 1, 1e-5f);
    // For 60 degrees this is 0.5 + 0.5 / 1.732, about 0.789.
    EXPECT_NEAR(end.y, 0.5f + 0.5f / std::tan(Math::kPi / 3), 1e-5f);
}

}  // namespace
}  // namespace whittle
