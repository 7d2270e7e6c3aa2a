/*
 * Checks the triangle trees that rays and bodies use to meet large meshes, above all when a mesh
 * changes shape but keeps its triangles. One test compares a blank cut step by step with a
 * collider built anew from the finished mesh, and expects the same hits to the last bit. Two tests
 * call TriangleTrees::For directly and compare pointers, to see when a tree is refitted in place,
 * shared or built separately. The last one drops a ball on a large floor straight after making it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/physics/internal/TriangleTrees.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"

namespace whittle::test {
namespace {

// A blank large enough for its tree to be built in the background, as the lathe's is.
Mesh LargeBlank() { return MeshGenerators::LatheBlank(0.5f, 2, 150, 32); }

// What a lathe's cut does: vertices near `x` are pulled towards the axis, every triangle kept.
void Cut(Mesh& mesh, float x, float depth) {
    // Only vertices within 0.2 of `x` move, and x itself stays. With a depth of 0.2, a vertex 0.5
    // from the axis ends at 0.4.
    for (vec3& v : mesh.vertices)
        if (std::abs(v.x - x) < 0.2f) v = vec3(v.x, v.y * (1 - depth), v.z * (1 - depth));
    // The vertices were written in place, so the mesh has to be told that they changed.
    mesh.MarkChanged();
}

// `where` means something only when `hit` is true.
struct Seen {
    bool hit = false;
    RaycastHit where;
};

// Rays from all round the blank and along it, every float kept as it came.
std::vector<Seen> Scan() {
    std::vector<Seen> seen;
    for (int i = 0; i < 24; ++i)
        for (int k = 0; k < 12; ++k) {
            const float angle = 0.26f * static_cast<float>(i);
            const vec3 origin(-1.1f + 0.19f * static_cast<float>(k), 3 * std::cos(angle), 3 * std::sin(angle));
            Seen s;
            s.hit = Physics::Raycast({origin, -vec3(0, origin.y, origin.z) + vec3(0.05f, 0, 0)}, s.where);
            seen.push_back(s);
        }
    return seen;
}

// The memcmp calls allow no rounding at all. Misses are compared only as misses, as they have no
// hit data to match.
void ExpectSameBits(const std::vector<Seen>& a, const std::vector<Seen>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].hit, b[i].hit) << "ray " << i;
        if (!a[i].hit) continue;
        for (const auto& [x, y] :
             {std::pair{a[i].where.point, b[i].where.point}, std::pair{a[i].where.normal, b[i].where.normal}})
            EXPECT_EQ(std::memcmp(&x, &y, sizeof(vec3)), 0) << "ray " << i;
        EXPECT_EQ(std::memcmp(&a[i].where.distance, &b[i].where.distance, sizeof(float)), 0) << "ray " << i;
    }
}

class TriangleTreeTest : public PhysicsTest {
protected:
    // The mesh is copied, so later cuts to one blank leave the caller's mesh and other blanks
    // alone. The filter is given its mesh before the collider is added.
    MeshCollider& Blank(const std::string& name, const Mesh& mesh) {
        Object& o = Make(name);
        o.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(mesh);
        return o.Add<MeshCollider>();
    }
};

TEST_F(TriangleTreeTest, ACutBlankAnswersRaysBitForBitAsOneBuiltFromItsCutMesh) {
    MeshCollider& turned = Blank("Turned", LargeBlank());
    Step();
    const std::vector<Seen> uncut = Scan();
    Mesh& mesh = turned.object().Get<MeshFilter>()->mesh();
    // A step after each cut makes the collider take in three successive changes instead of one.
    // The first and third cuts overlap, so some vertices move twice.
    for (auto [x, depth] : {std::pair{-0.5f, 0.2f}, std::pair{0.3f, 0.35f}, std::pair{-0.4f, 0.1f}}) {
        Cut(mesh, x, depth);
        turned.SetMesh(turned.object().Get<MeshFilter>()->sharedMesh);
        Step();
    }
    const std::vector<Seen> cut = Scan();
    // The cut blank must leave before the second scan, or it would answer the rays in place of the
    // fresh one.
    turned.object().SetActive(false);
    Blank("Fresh", mesh);
    Step();
    ExpectSameBits(cut, Scan());
    // Ray 100 has i = 8 and k = 4, so it starts at x = -0.34 and reaches the surface near -0.30,
    // inside the third cut's band from -0.6 to -0.2. If this distance had not changed, the equal
    // scans would prove little.
    EXPECT_NE(uncut[100].where.distance, cut[100].where.distance) << "the scan crosses the cuts";
}

// For takes the old tree through its second argument. As the sole owner, `tree` gives it up: the
// same object comes back with the new geometry, and the holder is left null.
TEST_F(TriangleTreeTest, AMeshWhoseVerticesMovedRefitsItsTreeUnlessAnotherColliderReadsIt) {
    auto blank = std::make_shared<const MeshGeometry>(*MeshGeometry::From(LargeBlank()));
    std::shared_ptr<TriangleTree> none;
    std::shared_ptr<TriangleTree> tree = TriangleTrees::For(blank, none);
    const TriangleTree* built = tree.get();
    Mesh cut = LargeBlank();
    Cut(cut, 0, 0.3f);
    auto moved = MeshGeometry::From(cut);
    std::shared_ptr<TriangleTree> refitted = TriangleTrees::For(moved, tree);
    EXPECT_EQ(refitted.get(), built);
    EXPECT_EQ(tree, nullptr) << "taken from its holder";
    EXPECT_EQ(refitted->geometry, moved);

    // A second owner is enough to prevent the refit, since moving the shared tree's triangles
    // would change what the other reader hits. It also keeps the old tree alive, so the pointer
    // comparisons below stay meaningful.
    std::shared_ptr<TriangleTree> otherReader = refitted;
    Cut(cut, 0.5f, 0.1f);
    auto movedAgain = MeshGeometry::From(cut);
    EXPECT_NE(TriangleTrees::For(movedAgain, refitted).get(), built);
    EXPECT_EQ(refitted.get(), built) << "a shared tree stays with its holder";
    EXPECT_EQ(otherReader->geometry, moved) << "and as it was";
}

TEST_F(TriangleTreeTest, TheSameTrianglesFindTheTreeBuiltFromThemButNeverARefittedOne) {
    std::shared_ptr<TriangleTree> none;
    std::shared_ptr<TriangleTree> built = TriangleTrees::For(MeshGeometry::From(LargeBlank()), none);
    // The two geometries are separate objects with equal content, so the tree is found by what the
    // triangles are and not by the geometry's address.
    EXPECT_EQ(TriangleTrees::For(MeshGeometry::From(LargeBlank()), none), built);

    Mesh cut = LargeBlank();
    Cut(cut, 0, 0.3f);
    auto moved = MeshGeometry::From(cut);
    auto other = TriangleTrees::For(MeshGeometry::From(Mesh(cut)), none);
    std::shared_ptr<TriangleTree> fresh = TriangleTrees::For(moved, none);
    EXPECT_EQ(fresh, other) << "the same content";
    Mesh another = LargeBlank();
    // Floats of size about 1 lie roughly 1e-7 apart, so a shift of 1e-6 is not rounded away, and
    // it is enough to need another tree.
    another.vertices[0].x += 1e-6f;
    EXPECT_NE(TriangleTrees::For(MeshGeometry::From(another), none), built) << "one vertex apart";
}

// The ball starts only 0.1 above the floor and gets there in about nine frames, so the floor must
// be solid almost as soon as it is made. It rests at its radius, 0.5.
TEST_F(TriangleTreeTest, ABodyLandsOnALargeMeshSetInTheSameFrame) {
    Blank("Floor", MeshGenerators::Plane(vec2(4), 70));
    Object& ball = Make("Ball");
    ball.transform().SetPosition({0.3f, 0.6f, 0.2f});
    ball.Add<SphereCollider>().radius = 0.5f;
    ball.Add<Rigidbody>();
    StepSeconds(1.5);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace whittle::test
