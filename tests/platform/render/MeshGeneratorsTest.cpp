/*
 * Puts the shape generators through one common set of checks: matching array sizes, bounds, and
 * triangles and normals that look outwards. Each case carries a function that builds its mesh, so
 * the mesh is made when the test runs and not when the cases are registered. A separate test pins
 * the order of the vertices in a solid of revolution.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/render/MeshGenerators.h"

namespace whittle::test {
namespace {

struct GeneratorCase {
    const char* name;
    std::function<Mesh()> make;
    vec3 expectedMax;  // the bounds are symmetric about the origin
    bool closed;       // a solid around the origin: every face looks away from the axis
};

// Failing cases print by name in the test output.
void PrintTo(const GeneratorCase& c, std::ostream* out) { *out << c.name; }

class Generators : public ::testing::TestWithParam<GeneratorCase> {};

// Clockwise from outside: cross(b - a, c - a) points out, and so do the vertex normals.
TEST_P(Generators, FacesAndNormalsLookOutwards) {
    const GeneratorCase& c = GetParam();
    Mesh m = c.make();
    ASSERT_FALSE(m.vertices.empty());
    // These stop the test on a mismatch because the loop below uses one index for both vertices
    // and normals.
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    ASSERT_EQ(m.uv.size(), m.vertices.size());
    EXPECT_NEAR(m.bounds().max().x, c.expectedMax.x, 1e-4f);
    EXPECT_NEAR(m.bounds().max().y, c.expectedMax.y, 1e-4f);
    EXPECT_NEAR(m.bounds().max().z, c.expectedMax.z, 1e-4f);
    EXPECT_NEAR(m.bounds().center.x + m.bounds().center.y + m.bounds().center.z, 0, 1e-4f);
    int looked = 0;
    for (const auto& sub : m.subMeshes)
        for (size_t t = 0; t < sub.size(); t += 3) {
            vec3 a = m.vertices[sub[t]], b = m.vertices[sub[t + 1]], cc = m.vertices[sub[t + 2]];
            vec3 face = glm::cross(b - a, cc - a);
            // A triangle without area has no direction to compare. The length of the cross product
            // is twice the area.
            if (glm::length(face) < 1e-9f) continue;
            // For a solid around the origin, the triangle's own centre points outwards without
            // relying on the mesh's normals. On a flat sheet through the origin that vector lies
            // in the surface and the dot product would be zero, so the stored normal stands in.
            vec3 outward = c.closed ? (a + b + cc) / 3.0f : m.normals[sub[t]];
            EXPECT_GT(glm::dot(face, outward), 0) << c.name << " triangle " << t / 3;
            // Only the sign of the dot product matters, so the sum need not be divided by three.
            // On round shapes the single normals may lean away from the face.
            vec3 averageNormal = m.normals[sub[t]] + m.normals[sub[t + 1]] + m.normals[sub[t + 2]];
            EXPECT_GT(glm::dot(face, averageNormal), 0) << c.name << " normals of triangle " << t / 3;
            ++looked;
        }
    // Without this, a mesh made only of triangles without area would pass.
    EXPECT_GT(looked, 0);
}

// The expected maximum is half the full size. The capsule's height of 3 gives 1.5, so it includes
// the round ends. The cylinder and the capsule stand along y, the lathe blank and the revolution
// lie along x.
INSTANTIATE_TEST_SUITE_P(
    Every, Generators,
    ::testing::Values(
        GeneratorCase{"cube", [] { return MeshGenerators::Cube(vec3(1, 2, 3)); }, {0.5f, 1, 1.5f}, true},
        GeneratorCase{"sphere", [] { return MeshGenerators::Sphere(0.5f, 16, 8); }, {0.5f, 0.5f, 0.5f}, true},
        GeneratorCase{
            "ellipsoid", [] { return MeshGenerators::Ellipsoid(vec3(1, 2, 0.5f), 16, 8); }, {1, 2, 0.5f}, true},
        GeneratorCase{"cylinder", [] { return MeshGenerators::Cylinder(0.5f, 2, 16); }, {0.5f, 1, 0.5f}, true},
        GeneratorCase{"capsule", [] { return MeshGenerators::Capsule(0.5f, 3, 16, 4); }, {0.5f, 1.5f, 0.5f}, true},
        GeneratorCase{"plane", [] { return MeshGenerators::Plane(vec2(4, 2), 3); }, {2, 0, 1}, false},
        GeneratorCase{"quad", [] { return MeshGenerators::Quad(vec2(2, 1)); }, {1, 0.5f, 0}, false},
        GeneratorCase{"lathe blank", [] { return MeshGenerators::LatheBlank(0.3f, 2, 10, 12); }, {1, 0.3f, 0.3f}, true},
        GeneratorCase{"revolution",
                      [] {
                          return MeshGenerators::Revolution({0.2f, 0.5f, 0.4f, 0.2f}, 3, 12);
                      },
                      {1.5f, 0.5f, 0.5f},
                      true}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so "lathe blank"
        // becomes "lathe_blank".
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST(Revolution, RingsComeFirstInProfileOrderAlongX) {
    const int segments = 8;
    Mesh m = MeshGenerators::Revolution({0.1f, 0.4f, 0.2f}, 2, segments);
    for (int ring = 0; ring < 3; ++ring) {
        // A ring takes segments + 1 vertices, nine here, so ring 2 starts at index 18 and this
        // reads vertex 21. The three rings spread evenly over the length of 2, at x = -1, 0 and 1.
        vec3 v = m.vertices[ring * (segments + 1) + 3];
        EXPECT_NEAR(v.x, -1 + ring, 1e-5f);
        EXPECT_NEAR(std::hypot(v.y, v.z), (std::vector<float>{0.1f, 0.4f, 0.2f})[ring], 1e-5f);
    }
}

}  // namespace
}  // namespace whittle::test
