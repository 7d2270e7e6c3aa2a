/*
 * Fills outlines with triangles and checks the result by total area, winding and triangle count. A
 * test puts its corners in one list and describes outlines as loops of indices into it, outer ones
 * counter-clockwise and holes clockwise. The area is summed with its sign, so a gap lowers it and
 * an overlap raises it, while the winding check keeps a reversed triangle from hiding an overlap.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/slice/PolygonTriangulator.h"

namespace whittle::test {
namespace {
using dvec2 = glm::dvec2;

// Half the cross product of two sides, positive for counter-clockwise corners: (0, 0), (1, 0), (0,
// 1) gives 0.5, and swapping the last two gives -0.5.
double Signed(const std::vector<dvec2>& p, uint32_t a, uint32_t b, uint32_t c) {
    return 0.5 * ((p[b].x - p[a].x) * (p[c].y - p[a].y) - (p[b].y - p[a].y) * (p[c].x - p[a].x));
}

// Total area, and whether every triangle winds the given way (+1 counter-clockwise, -1 clockwise).
double Area(const std::vector<dvec2>& p, const std::vector<uint32_t>& tris, int winding) {
    double sum = 0;
    for (size_t t = 0; t < tris.size(); t += 3) {
        const double a = Signed(p, tris[t], tris[t + 1], tris[t + 2]);
        // Multiplying by the winding makes a correctly turned triangle positive either way. The
        // small negative allowance admits flat triangles between collinear corners.
        EXPECT_GE(a * winding, -1e-12) << "triangle " << t / 3;
        sum += a * winding;
    }
    return sum;
}

// Reversal turns an outline into a hole: Loop(4, 4, true) gives 7, 6, 5, 4.
std::vector<uint32_t> Loop(uint32_t from, uint32_t count, bool reversed = false) {
    std::vector<uint32_t> l;
    for (uint32_t i = 0; i < count; ++i) l.push_back(from + (reversed ? count - 1 - i : i));
    return l;
}

// Takes half the side, so 4 makes an 8 x 8 square of area 64. It appends four corners
// counter-clockwise, so the n-th square starts at index 4n, counting from 0, and the Loop calls
// rely on that.
void AddSquare(std::vector<dvec2>& p, dvec2 centre, double half) {
    p.insert(p.end(), {centre + dvec2(-half, -half), centre + dvec2(half, -half), centre + dvec2(half, half),
                       centre + dvec2(-half, half)});
}

TEST(PolygonTriangulator, FillsConcaveOutlinesWithCollinearCorners) {
    // An L with extra corners along its straight sides.
    std::vector<dvec2> p{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {0, 3}, {0, 1.5}};
    auto tris = PolygonTriangulator::Triangulate(p, {Loop(0, 9)});
    EXPECT_NEAR(Area(p, tris, +1), 4, 1e-12);
    // Nine corners need 9 - 2 = 7 triangles, which holds only if the collinear corners are kept as
    // vertices too.
    EXPECT_EQ(tris.size(), 3u * 7);
    auto flipped = PolygonTriangulator::Triangulate(p, {Loop(0, 9, true)});
    EXPECT_NEAR(Area(p, flipped, -1), 4, 1e-12) << "triangles follow the outline's winding";
}

TEST(PolygonTriangulator, LeavesHolesOpenAndFillsIslandsInThem) {
    std::vector<dvec2> p;
    AddSquare(p, {0, 0}, 4);      // outer, 64
    AddSquare(p, {-1.5, 0}, 2);   // hole, 16
    AddSquare(p, {-1.5, 0}, 1);   // island in the hole, 4
    AddSquare(p, {2.5, 2.5}, 1);  // a second hole, 4
    AddSquare(p, {10, 0}, 1);     // a separate part, 4
    auto tris =
        PolygonTriangulator::Triangulate(p, {Loop(0, 4), Loop(4, 4, true), Loop(8, 4), Loop(12, 4, true), Loop(16, 4)});
    // The total is 52. Triangulate is told nothing of the nesting, only the loops, so it must
    // match each hole and island to its surroundings itself.
    EXPECT_NEAR(Area(p, tris, +1), 64 - 16 + 4 - 4 + 4, 1e-9);
}

// The shoelace sum, positive for counter-clockwise outlines. j starts at the last corner, so the
// closing edge is counted.
double OutlineArea(const std::vector<dvec2>& p) {
    double sum = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) sum += p[j].x * p[i].y - p[i].x * p[j].y;
    return sum * 0.5;
}

struct ManyCornerCase {
    const char* name;
    std::vector<dvec2> outline;  // counter-clockwise
};

// Odd corners are pulled in to radius 0.4, so the count must be even for tips and notches to
// alternate across the closing edge.
std::vector<dvec2> Star(int corners) {
    std::vector<dvec2> p;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * 3.141592653589793 * i / corners, r = i % 2 ? 0.4 : 1.0;
        p.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    return p;
}

// Teeth standing up from a bar, the outline run counter-clockwise.
std::vector<dvec2> Comb(int teeth) {
    // The base runs left to right, so the teeth are added from right to left. Each adds four
    // corners: 700 teeth give 2802.
    std::vector<dvec2> p{{0, 0}, {double(teeth), 0}};
    for (int t = teeth - 1; t >= 0; --t)
        for (dvec2 q : {dvec2(t + 0.5, 0.1), dvec2(t + 0.5, 1), dvec2(t, 1), dvec2(t, 0.1)}) p.push_back(q);
    return p;
}

// Long concave outlines, where an ear's test looks only at the corners near it: every corner
// that could spoil an ear must still be seen, or triangles overlap and the area grows.
TEST(PolygonTriangulator, FillsLongConcaveOutlinesExactlyOnce) {
    const ManyCornerCase cases[] = {
        {"a star of 3000 corners", Star(3000)},
        {"a comb of 700 teeth", Comb(700)},
        {"a ragged star",
         [] {
             std::vector<dvec2> p;
             uint32_t seed = 12345;
             for (int i = 0; i < 3000; ++i) {
                 seed = seed * 1664525u + 1013904223u;
                 // The unsigned seed wraps the same way everywhere, so the shape is repeatable.
                 // Its top 24 bits divided by 2^24 lie in [0, 1), which puts r between 0.2 and 1.
                 const double angle = 2 * 3.141592653589793 * i / 3000, r = 0.2 + 0.8 * (seed >> 8) / double(1 << 24);
                 p.emplace_back(r * std::cos(angle), r * std::sin(angle));
             }
             return p;
         }()},
        {"a thin star",
         [] {
             auto p = Star(2000);
             for (dvec2& q : p) q.y *= 0.01;
             return p;
         }()},
    };
    for (const ManyCornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tris =
            PolygonTriangulator::Triangulate(c.outline, {Loop(0, static_cast<uint32_t>(c.outline.size()))});
        EXPECT_EQ(tris.size(), 3 * (c.outline.size() - 2));
        EXPECT_NEAR(Area(c.outline, tris, +1), OutlineArea(c.outline), 1e-9 * std::fabs(OutlineArea(c.outline)));
    }
}

}  // namespace
}  // namespace whittle::test
