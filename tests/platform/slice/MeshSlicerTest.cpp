/*
 * Cuts solids and sheets with planes and checks the two meshes each cut yields: closed, equal in
 * volume to the whole, each on its own side, with the cap faces in sub-mesh 1. EveryCut runs its
 * tests over a table of solids and planes, building and slicing the mesh afresh in each test. The
 * tests after it build their own meshes for what a table row does not state, such as cap area,
 * interpolation, misses, open sheets and second cuts. A miss gives an empty result, so the result
 * is asserted before a piece is read; first lies behind the normal and second in front of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/render/MeshGenerators.h"
#include "platform/slice/MeshSlicer.h"
#include "platform/slice/PolygonTriangulator.h"
#include "SliceTestMeshes.h"

namespace whittle::test {
namespace {

// Holds a function that builds the mesh, not the mesh, so listing the cases stays cheap and each
// test makes its own copy. The normal need not have unit length: Slice gets it as written, and
// tests that measure distances normalize their own copy.
struct CutCase {
    const char* name;
    std::function<Mesh()> mesh;
    vec3 point, normal;
};

// GoogleTest finds this through the namespace of CutCase, so it must stay beside the type; without
// it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

// The tests read caps from subMeshes[1], matching the 1 here. The rectangle is a corner followed
// by a size: u starts at 0.25 and is 0.5 wide, v starts at 0.5 and is 0.25 high. Unequal sides and
// an offset corner make swapped or ignored values show up.
const MeshSlicer::Cap kCap{1, vec4(0.25f, 0.5f, 0.5f, 0.25f)};

// The rows mix planes that cross edges midway with planes that run through corners. The plane x =
// y through the unit box, for one, holds two whole edges, so it must be split along existing
// corners there and not at new crossings.
std::vector<CutCase> Cases() {
    return {
        {"box, oblique", [] { return MeshGenerators::Cube(vec3(1, 2, 3)); }, vec3(0.1f, 0.2f, -0.3f), vec3(1, 2, 0.5f)},
        {"box, across its faces", [] { return MeshGenerators::Cube(); }, vec3(0, 0.1f, 0), vec3(0, 1, 0)},
        {"box, through two edges", [] { return MeshGenerators::Cube(); }, vec3(0), vec3(1, -1, 0)},
        {"sphere, oblique", [] { return MeshGenerators::Sphere(0.5f, 24, 16); }, vec3(0.1f, -0.05f, 0.2f),
         vec3(0.3f, 1, -0.4f)},
        {"sphere, along its seam and poles", [] { return MeshGenerators::Sphere(0.5f, 24, 16); }, vec3(0),
         vec3(0, 0, 1)},
        {"torus, through its hole", [] { return SliceTestMeshes::Torus(1, 0.3f, 48, 24); }, vec3(0.05f, 0, 0),
         vec3(1, 0, 0.1f)},
        {"torus, around its hole", [] { return SliceTestMeshes::Torus(1, 0.3f, 48, 24); }, vec3(0, 0.07f, 0),
         vec3(0.05f, 1, 0)},
        {"lathe blank, parted between rings", [] { return MeshGenerators::LatheBlank(0.5f, 2, 5, 32); },
         vec3(0.13f, 0, 0), vec3(1, 0, 0)},
        {"lathe blank, parted along a ring", [] { return MeshGenerators::LatheBlank(0.5f, 2, 5, 32); }, vec3(0),
         vec3(-1, 0, 0)},
        {"concave block, through both arms", [] { return SliceTestMeshes::UBlock(1); }, vec3(0, 2, 0), vec3(0, 1, 0)},
        {"concave block, slanted", [] { return SliceTestMeshes::UBlock(1); }, vec3(1.5f, 1.8f, 0.5f),
         vec3(0.2f, 1, 0.3f)},
    };
}

class EveryCut : public ::testing::TestWithParam<CutCase> {};

// The two pieces hold exactly the original's volume, each as a closed, consistently wound surface.
TEST_P(EveryCut, PiecesAreClosedAndTheirVolumesAddUp) {
    const Mesh original = GetParam().mesh();
    // Stops here if the fixture is open, since the checks on the pieces would then fail for a
    // reason that has nothing to do with the cut.
    ASSERT_TRUE(SliceTestMeshes::OpenEdges(original).empty()) << "the fixture itself is closed";
    const double whole = SliceTestMeshes::Volume(original);
    ASSERT_GT(whole, 0);
    auto pieces = MeshSlicer::Slice(original, GetParam().point, GetParam().normal, kCap);
    ASSERT_TRUE(pieces);
    const double first = SliceTestMeshes::Volume(pieces->first), second = SliceTestMeshes::Volume(pieces->second);
    // The sum alone would also pass if one piece held everything and the other nothing, so each
    // must have a volume of its own.
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    // The tolerance grows with the solid: the 1 x 2 x 3 box has volume 6, so its pieces may be off
    // by 0.006 in total.
    EXPECT_NEAR(first + second, whole, whole * 1e-3);
    EXPECT_TRUE(SliceTestMeshes::OpenEdges(pieces->first).empty());
    EXPECT_TRUE(SliceTestMeshes::OpenEdges(pieces->second).empty());
}

// Each piece keeps to its side; the piece behind the normal is the first.
TEST_P(EveryCut, EachPieceLiesOnItsSideOfThePlane) {
    const Mesh original = GetParam().mesh();
    // With a unit normal the dot products below are distances in mesh units. The raw normal (1, 2,
    // 0.5) is about 2.29 long and would stretch them, and the tolerance with them, by that factor.
    const vec3 n = glm::normalize(GetParam().normal), p = GetParam().point;
    auto pieces = MeshSlicer::Slice(original, p, GetParam().normal, kCap);
    ASSERT_TRUE(pieces);
    for (const vec3& v : pieces->first.vertices) EXPECT_LE(glm::dot(v - p, n), 1e-4f);
    for (const vec3& v : pieces->second.vertices) EXPECT_GE(glm::dot(v - p, n), -1e-4f);
}

// Cap faces sit in their own sub-mesh, flat on the plane, facing out of their piece, with uvs
// inside the texture rectangle.
TEST_P(EveryCut, CapsFaceOutwardAndMapIntoTheTextureRectangle) {
    const vec3 n = glm::normalize(GetParam().normal), p = GetParam().point;
    auto pieces = MeshSlicer::Slice(GetParam().mesh(), p, GetParam().normal, kCap);
    ASSERT_TRUE(pieces);
    // The first piece lies behind the plane, so its cap looks along the normal; the second piece's
    // cap looks the other way.
    for (const auto& [piece, outward] : {std::pair{&pieces->first, n}, std::pair{&pieces->second, -n}}) {
        ASSERT_EQ(piece->subMeshes.size(), 2u);
        const auto& cap = piece->subMeshes[1];
        ASSERT_FALSE(cap.empty());
        for (size_t t = 0; t < cap.size(); t += 3) {
            const vec3 a = piece->vertices[cap[t]], b = piece->vertices[cap[t + 1]], c = piece->vertices[cap[t + 2]];
            // Flat triangles between corners in a straight row may tip either way by a rounding error.
            EXPECT_GE(glm::dot(glm::cross(b - a, c - a), outward), -1e-5f * glm::length(b - a) * glm::length(c - a));
        }
        // Starting from the opposite ends of the uv range lets the first corner replace both
        // bounds. A uv outside 0 to 1 is still caught: one above 1 raises high, one below 0 lowers
        // low.
        vec2 low(1), high(0);
        for (uint32_t i : cap) {
            EXPECT_NEAR(glm::dot(piece->vertices[i] - p, n), 0, 1e-4f);
            // Compared without a tolerance, so a cap corner needs a vertex that carries the
            // plane's own normal. Sharing a vertex with a side face that has another normal would
            // fail here.
            EXPECT_EQ(piece->normals[i], outward);
            low = glm::min(low, piece->uv[i]);
            high = glm::max(high, piece->uv[i]);
        }
        // The limits follow from kCap: u runs from 0.25 to 0.25 + 0.5 = 0.75, and v from 0.5 to
        // 0.5 + 0.25 = 0.75.
        EXPECT_GE(low.x, 0.25f - 1e-6f);
        EXPECT_GE(low.y, 0.5f - 1e-6f);
        EXPECT_LE(high.x, 0.75f + 1e-6f);
        EXPECT_LE(high.y, 0.75f + 1e-6f);
    }
}

// Eleven rows times three TEST_P bodies make 33 tests; a new row in Cases() gets all three without
// further code.
INSTANTIATE_TEST_SUITE_P(MeshSlicer, EveryCut, ::testing::ValuesIn(Cases()));

// A turned ring gives a cap with a hole; a concave piece gives caps of separate parts.
TEST(MeshSlicer, CapsHaveHolesAndSeparateParts) {
    const Mesh torus = SliceTestMeshes::Torus(1, 0.3f, 48, 24);
    auto ring = MeshSlicer::Slice(torus, vec3(0), vec3(0, 1, 0), kCap);
    ASSERT_TRUE(ring);
    double area = 0;
    const auto& cap = ring->first.subMeshes[1];
    for (size_t t = 0; t < cap.size(); t += 3) {
        const auto& v = ring->first.vertices;
        const vec3 a = v[cap[t]], b = v[cap[t + 1]], c = v[cap[t + 2]];
        area += 0.5 * glm::length(glm::cross(b - a, c - a));
    }
    // The plane y = 0 cuts the torus in a ring between radii 0.7 and 1.3, with area pi * 1.2,
    // about 3.77. A filled hole would give pi * 1.69, about 5.31, far outside the 2%. That margin
    // is for the straight-sided outlines, which hold slightly less than true circles.
    const double annulus = Math::kPi * (1.3 * 1.3 - 0.7 * 0.7);
    EXPECT_NEAR(area, annulus, annulus * 0.02) << "the hole stays open";

    auto block = MeshSlicer::Slice(SliceTestMeshes::UBlock(1), vec3(0, 2, 0), vec3(0, 1, 0), kCap);
    ASSERT_TRUE(block);
    double capArea = 0;
    const auto& blockCap = block->second.subMeshes[1];
    for (size_t t = 0; t < blockCap.size(); t += 3) {
        const vec3 a = block->second.vertices[blockCap[t]], b = block->second.vertices[blockCap[t + 1]],
                   c = block->second.vertices[blockCap[t + 2]];
        capArea += 0.5 * glm::length(glm::cross(b - a, c - a));
    }
    EXPECT_NEAR(capArea, 2.0, 1e-4) << "two 1 x 1 arms, nothing across the gap";
}

// Along a cut edge the uvs and normals are interpolated between its corners.
TEST(MeshSlicer, CutEdgesInterpolateTheirCorners) {
    Mesh box = MeshGenerators::Cube();
    // Makes the uv a linear function of position, so a correctly interpolated point obeys the same
    // formula as the corners. A crossing at x = 0.1 must get u = 0.6, where copying the nearer
    // corner of an edge along x would give 1.
    for (size_t i = 0; i < box.vertices.size(); ++i) box.uv[i] = vec2(box.vertices[i].x + 0.5f, 2 * box.vertices[i].y);
    auto pieces = MeshSlicer::Slice(box, vec3(0.1f, 0.2f, 0), vec3(1, 1, 0.2f), kCap);
    ASSERT_TRUE(pieces);
    // Only the side faces are checked: cap corners take their uvs from the rectangle in kCap, not
    // from the box.
    const auto& sides = pieces->second.subMeshes[0];
    for (uint32_t i : sides) {
        const vec3 v = pieces->second.vertices[i];
        EXPECT_NEAR(pieces->second.uv[i].x, v.x + 0.5f, 1e-5f);
        EXPECT_NEAR(pieces->second.uv[i].y, 2 * v.y, 1e-5f);
        const vec3 n = pieces->second.normals[i];
        // A face normal of the box has one component of 1 or -1 and two zeros. A normal blended
        // across two faces would have a largest component near 0.7.
        EXPECT_NEAR(std::max({std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)}), 1, 1e-5f) << "a face normal of the box";
    }
}

// Corners within a hair of the plane count as on it: no point of a piece lies a hair away from
// another, so no sliver triangle appears.
TEST(MeshSlicer, CornersNearThePlaneMakeNoSlivers) {
    const Mesh box = MeshGenerators::Cube();
    auto pieces = MeshSlicer::Slice(box, vec3(0.5f - 1e-7f, 0, 0), vec3(1, 0.3f, 0), kCap);
    ASSERT_TRUE(pieces);
    for (const Mesh* piece : {&pieces->first, &pieces->second}) {
        const auto tris = piece->AllTriangles();
        for (size_t t = 0; t < tris.size(); t += 3) {
            const vec3 a = piece->vertices[tris[t]], b = piece->vertices[tris[t + 1]], c = piece->vertices[tris[t + 2]];
            const float shortest = std::min({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
            // A zero-length side fails too, so a triangle with two corners merged into one must be
            // dropped, not kept as a degenerate face.
            EXPECT_GT(shortest, 1e-4f);
        }
        EXPECT_TRUE(SliceTestMeshes::OpenEdges(*piece).empty());
    }
}

// The sphere spans y from -0.5 to 0.5, so 0.6 passes clear above it. A miss, a mere touch, a zero
// normal and an empty mesh are all reported by the same empty result, not by a pair with an empty
// piece.
TEST(MeshSlicer, APlaneThatMissesGivesNothing) {
    const Mesh sphere = MeshGenerators::Sphere(0.5f);
    EXPECT_FALSE(MeshSlicer::Slice(sphere, vec3(0, 0.6f, 0), vec3(0, 1, 0), kCap));
    EXPECT_FALSE(MeshSlicer::Slice(sphere, vec3(0, -0.5f, 0), vec3(0, 1, 0), kCap)) << "touching the pole only";
    EXPECT_FALSE(MeshSlicer::Slice(sphere, vec3(0), vec3(0), kCap)) << "no normal";
    EXPECT_FALSE(MeshSlicer::Slice(Mesh{}, vec3(0), vec3(0, 1, 0), kCap));
}

// An open surface has no rim to close: it is cut, and its pieces stay open.
TEST(MeshSlicer, AnOpenSurfaceIsCutWithoutCaps) {
    const Mesh sheet = MeshGenerators::Plane(vec2(2), 4);
    auto pieces = MeshSlicer::Slice(sheet, vec3(0.3f, 0, 0), vec3(1, 0, 0.5f), kCap);
    ASSERT_TRUE(pieces);
    auto area = [](const Mesh& m) {
        double sum = 0;
        const auto tris = m.AllTriangles();
        for (size_t t = 0; t < tris.size(); t += 3)
            sum += 0.5 * glm::length(glm::cross(m.vertices[tris[t + 1]] - m.vertices[tris[t]],
                                                m.vertices[tris[t + 2]] - m.vertices[tris[t]]));
        return sum;
    };
    // A sheet encloses no volume, so area takes its place: the 2 x 2 sheet must still total 4
    // after the cut.
    EXPECT_NEAR(area(pieces->first) + area(pieces->second), 4, 1e-4);
    // The cap sub-mesh exists even with nothing in it, so code that indexes it works for open and
    // closed meshes alike.
    EXPECT_TRUE(pieces->first.subMeshes[1].empty());
    EXPECT_TRUE(pieces->second.subMeshes[1].empty());
}

// A piece is a mesh like any other, so it can be cut again, and its caps grow by the new cut.
TEST(MeshSlicer, APieceCanBeCutAgain) {
    const Mesh sphere = MeshGenerators::Sphere(0.5f, 32, 24);
    auto once = MeshSlicer::Slice(sphere, vec3(0), vec3(1, 0, 0), kCap);
    ASSERT_TRUE(once);
    // The input is the half with x above 0, whose sub-mesh 1 already holds the first cap; this
    // plane cuts through that cap as well as the sphere's skin.
    auto twice = MeshSlicer::Slice(once->second, vec3(0, 0.1f, 0), vec3(0, 1, 0.2f), kCap);
    ASSERT_TRUE(twice);
    const double sum = SliceTestMeshes::Volume(twice->first) + SliceTestMeshes::Volume(twice->second);
    EXPECT_NEAR(sum, SliceTestMeshes::Volume(once->second), 1e-3 * sum);
    EXPECT_TRUE(SliceTestMeshes::OpenEdges(twice->first).empty());
    EXPECT_TRUE(SliceTestMeshes::OpenEdges(twice->second).empty());
    // The new cap joins the old one in sub-mesh 1; a further cut adds no third sub-mesh.
    EXPECT_EQ(twice->first.subMeshes.size(), 2u);
}

// The same cut gives the same meshes, bit for bit.
TEST(MeshSlicer, IsDeterministic) {
    const Mesh torus = SliceTestMeshes::Torus(1, 0.3f, 32, 16);
    auto a = MeshSlicer::Slice(torus, vec3(0.1f, 0, 0), vec3(1, 0.2f, 0.1f), kCap);
    auto b = MeshSlicer::Slice(torus, vec3(0.1f, 0, 0), vec3(1, 0.2f, 0.1f), kCap);
    ASSERT_TRUE(a && b);
    // Exact comparison covers the order of vertices and triangles as well as their values, so
    // output that followed an unstable container order could fail here.
    EXPECT_EQ(a->first.vertices, b->first.vertices);
    EXPECT_EQ(a->first.subMeshes, b->first.subMeshes);
    EXPECT_EQ(a->second.uv, b->second.uv);
}

}  // namespace
}  // namespace whittle::test
