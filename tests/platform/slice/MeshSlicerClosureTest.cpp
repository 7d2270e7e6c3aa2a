#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "platform/render/MeshGenerators.h"
#include "platform/slice/MeshSlicer.h"
#include "SliceTestMeshes.h"

namespace whittle::test {
namespace {

const MeshSlicer::Cap kClosureCap{1, vec4(0, 0, 1, 1)};

struct Plane {
    vec3 point, normal;
};

// A solid, and the planes its rings of corners lie in: cuts near them weld corners to crossings.
struct ClosureCase {
    const char* name;
    std::function<Mesh()> mesh;
    std::function<std::vector<Plane>()> rings;
};

void PrintTo(const ClosureCase& c, std::ostream* out) { *out << c.name; }

constexpr float kTorusMajor = 0.35f, kTorusMinor = 0.12f;
constexpr int kTorusSegments = 24, kTorusSides = 12;

std::vector<Plane> TorusRings() {
    std::vector<Plane> rings;
    for (int i = 0; i < kTorusSegments; ++i) {
        const float theta = 2 * Math::kPi * i / kTorusSegments;
        rings.push_back({vec3(0), vec3(-std::sin(theta), 0, std::cos(theta))});
    }
    for (int j = 0; j < kTorusSides; ++j)
        rings.push_back({vec3(0, kTorusMinor * std::sin(2 * Math::kPi * j / kTorusSides), 0), vec3(0, 1, 0)});
    return rings;
}

std::vector<Plane> SphereRings() {
    std::vector<Plane> rings;
    for (int r = 1; r < 12; ++r) rings.push_back({vec3(0, -0.5f * std::cos(Math::kPi * r / 12), 0), vec3(0, 1, 0)});
    for (int s = 0; s < 16; ++s) {
        const float angle = 2 * Math::kPi * s / 16;
        rings.push_back({vec3(0), vec3(-std::sin(angle), 0, std::cos(angle))});
    }
    return rings;
}

std::vector<Plane> ConeRings() {
    std::vector<Plane> rings{{vec3(0), vec3(0, 1, 0)}, {vec3(0, 1, 0), vec3(0, 1, 0)}};
    for (int s = 0; s < 16; ++s) {
        const float angle = 2 * Math::kPi * s / 16;
        rings.push_back({vec3(0), vec3(-std::sin(angle), 0, std::cos(angle))});
    }
    return rings;
}

std::vector<ClosureCase> ClosureCases() {
    return {
        {"small torus",
         [] {
             return SliceTestMeshes::ExactlyClosed(
                 SliceTestMeshes::Torus(kTorusMajor, kTorusMinor, kTorusSegments, kTorusSides));
         },
         TorusRings},
        {"sphere", [] { return SliceTestMeshes::ExactlyClosed(MeshGenerators::Sphere(0.5f, 16, 12)); }, SphereRings},
        {"cone", [] { return SliceTestMeshes::Cone(0.4f, 1, 16); }, ConeRings},
    };
}

// The same numbers on every standard library: raw draws, scaled by hand.
double Uniform(std::mt19937& random, double low, double high) {
    return low + (high - low) * (static_cast<double>(random()) / 4294967296.0);
}

vec3 RandomDirection(std::mt19937& random) {
    while (true) {
        const vec3 d(Uniform(random, -1, 1), Uniform(random, -1, 1), Uniform(random, -1, 1));
        const float length = glm::length(d);
        if (length > 0.1f && length <= 1) return d / length;
    }
}

// The slicer counts corners within a hundred-thousandth of the mesh's size as one.
float WeldWidth(const Mesh& mesh) { return 1e-5f * glm::length(mesh.bounds().size()); }

// Planes anywhere through the mesh's box, and planes within a few weld widths of a ring of
// corners, shifted and tipped by about a weld width.
std::vector<Plane> PlaneTable(const Mesh& mesh, const std::vector<Plane>& rings) {
    std::mt19937 random(17);
    const float weld = WeldWidth(mesh);
    const vec3 low = mesh.bounds().min(), high = mesh.bounds().max();
    std::vector<Plane> planes;
    for (int k = 0; k < 600; ++k) {
        const vec3 point(Uniform(random, low.x, high.x), Uniform(random, low.y, high.y),
                         Uniform(random, low.z, high.z));
        planes.push_back({point, RandomDirection(random)});
    }
    for (const Plane& ring : rings)
        for (int k = 0; k < 24; ++k) {
            const vec3 tip = RandomDirection(random) * static_cast<float>(Uniform(random, 0, 2) * weld);
            const float shift = static_cast<float>(Uniform(random, -3, 3) * weld);
            planes.push_back({ring.point + ring.normal * shift, ring.normal + tip});
        }
    return planes;
}

class EveryPlane : public ::testing::TestWithParam<ClosureCase> {};

// Every edge of a piece is met by the same edge run back, between the very same points: no
// crack of a weld width opens between a cap and the faces around it.
TEST_P(EveryPlane, PiecesAreClosedAtExactPositions) {
    const Mesh solid = GetParam().mesh();
    ASSERT_TRUE(SliceTestMeshes::ExactlyOpenEdges(solid).empty()) << "the fixture itself is closed";
    int cuts = 0;
    for (const Plane& plane : PlaneTable(solid, GetParam().rings())) {
        auto pieces = MeshSlicer::Slice(solid, plane.point, plane.normal, kClosureCap);
        if (!pieces) continue;
        ++cuts;
        for (const Mesh* piece : {&pieces->first, &pieces->second}) {
            EXPECT_TRUE(SliceTestMeshes::ExactlyOpenEdges(*piece).empty())
                << "plane through " << plane.point.x << ", " << plane.point.y << ", " << plane.point.z << " facing "
                << plane.normal.x << ", " << plane.normal.y << ", " << plane.normal.z;
            EXPECT_GT(SliceTestMeshes::Volume(*piece), 0);
        }
    }
    EXPECT_GT(cuts, 300) << "most planes cross the solid";
}

INSTANTIATE_TEST_SUITE_P(MeshSlicer, EveryPlane, ::testing::ValuesIn(ClosureCases()));

// The fine torus whose caps once showed a crack of a weld width, cut by the benchmark's plane and
// by planes a fraction of a weld width from its rings (which once opened it).
TEST(MeshSlicer, AFineTorusIsCutIntoExactlyClosedPieces) {
    const Mesh torus = SliceTestMeshes::ExactlyClosed(SliceTestMeshes::Torus(0.35f, 0.12f, 500, 200));
    const std::vector<Plane> planes{
        {vec3(0.03f, 0.02f, -0.01f), vec3(0.3f, 1, 0.2f)},
        {vec3(-1.08987333e-05f, 0, 1.8695855e-05f), vec3(0.50364387f, -5.18726893e-06f, -0.863945544f)},
        {vec3(0, 0.0674392134f, 0), vec3(1.69666946e-05f, 1.00001383f, 9.83419795e-06f)},
        {vec3(0, -0.00752057927f, 0), vec3(-7.61880256e-06f, 1.00001144f, -1.01584028e-05f)},
    };
    for (const Plane& plane : planes) {
        auto pieces = MeshSlicer::Slice(torus, plane.point, plane.normal, kClosureCap);
        ASSERT_TRUE(pieces);
        EXPECT_TRUE(SliceTestMeshes::ExactlyOpenEdges(pieces->first).empty());
        EXPECT_TRUE(SliceTestMeshes::ExactlyOpenEdges(pieces->second).empty());
    }
}

struct TipCase {
    const char* name;
    float radius;
    float below;  // how far under the apex, in weld widths
};

// A blunt cone and a needle, cut a little under the apex: the tip comes off closed and with a
// volume, or the cut misses; it never leaves a flat sliver.
TEST(MeshSlicer, ACutUnderAConesApexGivesAClosedTipOrNothing) {
    const std::vector<TipCase> cases{
        {"blunt, half a weld width", 0.4f, 0.5f},
        {"blunt, one weld width", 0.4f, 1.0f},
        {"blunt, just past one", 0.4f, 1.01f},
        {"blunt, two", 0.4f, 2},
        {"blunt, three", 0.4f, 3},
        {"blunt, ten", 0.4f, 10},
        {"needle, two", 0.002f, 2},
        {"needle, thirty", 0.002f, 30},
        {"needle, a hundred", 0.002f, 100},
        {"needle, three hundred", 0.002f, 300},
        {"needle, a thousand", 0.002f, 1000},
        {"needle, three thousand", 0.002f, 3000},
    };
    for (const TipCase& c : cases)
        for (const vec3& normal : {vec3(0, 1, 0), vec3(0.001f, 1, 0), vec3(0.3f, 1, 0.2f)}) {
            const Mesh cone = SliceTestMeshes::Cone(c.radius, 1, 16);
            const vec3 point(0, 1 - c.below * WeldWidth(cone), 0);
            auto pieces = MeshSlicer::Slice(cone, point, normal, kClosureCap);
            if (!pieces) continue;
            const Mesh& tip = pieces->second;
            EXPECT_TRUE(SliceTestMeshes::ExactlyOpenEdges(tip).empty()) << c.name;
            EXPECT_TRUE(SliceTestMeshes::ExactlyOpenEdges(pieces->first).empty()) << c.name;
            EXPECT_GT(SliceTestMeshes::Volume(tip), 0) << c.name;
            EXPECT_FALSE(tip.subMeshes[1].empty()) << c.name << ": the tip has its cap";
        }
}

}  // namespace
}  // namespace whittle::test
