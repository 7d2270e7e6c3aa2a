#include <gtest/gtest.h>

#include "platform/slice/PolygonTriangulator.h"

namespace whittle::test {
namespace {
using dvec2 = glm::dvec2;

double Signed(const std::vector<dvec2>& p, uint32_t a, uint32_t b, uint32_t c) {
    return 0.5 * ((p[b].x - p[a].x) * (p[c].y - p[a].y) - (p[b].y - p[a].y) * (p[c].x - p[a].x));
}

// Total area, and whether every triangle winds the given way (+1 counter-clockwise, -1 clockwise).
double Area(const std::vector<dvec2>& p, const std::vector<uint32_t>& tris, int winding) {
    double sum = 0;
    for (size_t t = 0; t < tris.size(); t += 3) {
        const double a = Signed(p, tris[t], tris[t + 1], tris[t + 2]);
        EXPECT_GE(a * winding, -1e-12) << "triangle " << t / 3;
        sum += a * winding;
    }
    return sum;
}

std::vector<uint32_t> Loop(uint32_t from, uint32_t count, bool reversed = false) {
    std::vector<uint32_t> l;
    for (uint32_t i = 0; i < count; ++i) l.push_back(from + (reversed ? count - 1 - i : i));
    return l;
}

void AddSquare(std::vector<dvec2>& p, dvec2 centre, double half) {
    p.insert(p.end(), {centre + dvec2(-half, -half), centre + dvec2(half, -half), centre + dvec2(half, half),
                       centre + dvec2(-half, half)});
}

TEST(PolygonTriangulator, FillsConcaveOutlinesWithCollinearCorners) {
    // An L with extra corners along its straight sides.
    std::vector<dvec2> p{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {0, 3}, {0, 1.5}};
    auto tris = PolygonTriangulator::Triangulate(p, {Loop(0, 9)});
    EXPECT_NEAR(Area(p, tris, +1), 4, 1e-12);
    EXPECT_EQ(tris.size(), 3u * 7);
    auto flipped = PolygonTriangulator::Triangulate(p, {Loop(0, 9, true)});
    EXPECT_NEAR(Area(p, flipped, -1), 4, 1e-12) << "triangles follow the outline's winding";
}

TEST(PolygonTriangulator, LeavesHolesOpenAndFillsIslandsInThem) {
    std::vector<dvec2> p;
    AddSquare(p, {0, 0}, 4);    // outer, 64
    AddSquare(p, {-1.5, 0}, 2); // hole, 16
    AddSquare(p, {-1.5, 0}, 1); // island in the hole, 4
    AddSquare(p, {2.5, 2.5}, 1);  // a second hole, 4
    AddSquare(p, {10, 0}, 1);   // a separate part, 4
    auto tris = PolygonTriangulator::Triangulate(
        p, {Loop(0, 4), Loop(4, 4, true), Loop(8, 4), Loop(12, 4, true), Loop(16, 4)});
    EXPECT_NEAR(Area(p, tris, +1), 64 - 16 + 4 - 4 + 4, 1e-9);
}

}  // namespace
}  // namespace whittle::test
