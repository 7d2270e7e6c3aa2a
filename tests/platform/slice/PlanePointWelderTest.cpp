#include <gtest/gtest.h>

#include "platform/slice/PlanePointWelder.h"

namespace whittle::test {
namespace {

// Points whose cell number is past any integer (1e30 / 1e-6) still weld by their distance.
TEST(PlanePointWelder, FarPointsAreToldApartAndWeldedWithoutOverflow) {
    PlanePointWelder welder(1e-6);
    const struct {
        glm::dvec2 point;
        uint32_t id;
    } cases[] = {
        {{1e30, -1e30}, 0},
        {{1e30, 1e30}, 1},
        {{1e30, -1e30}, 0},
        {{-1e300, 0}, 2},
        {{1e30 * (1 + 1e-15), -1e30}, 3},
        {{0.5, 0.5}, 4},
        {{0.5 + 1e-7, 0.5}, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(welder.Weld(c.point), c.id) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(welder.points().size(), 5u);
}

}  // namespace
}  // namespace whittle::test
