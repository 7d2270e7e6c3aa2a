/*
 * Casts a ray straight down and drops bodies onto a table to find out what shape a mesh collider
 * really has. The fixture sets up one piece with a mesh filter and a collider; the tests then
 * change the mesh, the scale or the body and read the height of the top surface. The shape is a
 * snapshot taken when the mesh is set, so later vertex edits do not show in it. Too many triangles
 * leave a live collider without a shape, with a log line, but make a scene fail to load.
 */
#include <gtest/gtest.h>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"
#include "support/TempDataDir.h"
#include "support/ExpectNear.h"

namespace whittle::test {
namespace {

class MeshColliderTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        piece = &Make("Piece");
        filter = &piece->Add<MeshFilter>();
        filter->sharedMesh = std::make_shared<Mesh>(MeshGenerators::Cube(vec3(1)));
        // The collider gets no mesh of its own here, so it has to find the one in the filter
        // beside it.
        collider = &piece->Add<MeshCollider>();
    }
    // The ray starts at y = 10 on the y axis, so a surface must cross that axis below 10 to be
    // seen. A miss gives -1000, far from the height of any surface used here.
    float TopSeenFromAbove() {
        RaycastHit hit;
        return Physics::Raycast({{0, 10, 0}, {0, -1, 0}}, hit) ? hit.point.y : -1000;
    }
    void Lift(float dy) {
        Mesh& mesh = filter->mesh();
        for (vec3& v : mesh.vertices) v.y += dy;
        mesh.MarkChanged();
    }

    Object* piece = nullptr;
    MeshFilter* filter = nullptr;
    MeshCollider* collider = nullptr;
};

TEST_F(MeshColliderTest, TakesTheMeshFilterMeshAndRebuildsOnlyWhenClearedAndSetAgain) {
    EXPECT_NEAR(TopSeenFromAbove(), 0.5f, 1e-4f);
    Lift(1);
    Step();
    EXPECT_NEAR(TopSeenFromAbove(), 0.5f, 1e-4f);  // edits of the mesh do not reach the shape
    // Clearing removes the shape at once, without a step; setting the mesh again then builds it
    // from the edited vertices.
    collider->SetMesh(nullptr);
    EXPECT_NEAR(TopSeenFromAbove(), -1000, 0);
    collider->SetMesh(filter->sharedMesh);
    EXPECT_NEAR(TopSeenFromAbove(), 1.5f, 1e-4f);
    // The lifted cube spans y 0.5 to 1.5. Doubling its height gives 1 to 3 with the centre at 2,
    // and the collider follows without being set again.
    piece->transform().SetLocalScale({1, 2, 1});
    EXPECT_NEAR(TopSeenFromAbove(), 3, 1e-4f);
    ExpectNear(collider->bounds().center, {0, 2, 0}, 1e-4f);
}

TEST_F(MeshColliderTest, ConvexHullOnceTheObjectHasABody) {
    Box("Table", {0, -3, 0}, {10, 1, 10});
    piece->Add<Rigidbody>();
    StepSeconds(3);
    // The table's top is at -3 + 0.5 = -2.5, so a cube with half height 0.5 rests with its centre
    // at -2 and its top at -1.5.
    EXPECT_NEAR(piece->transform().position().y, -2, 0.03f);
    EXPECT_NEAR(TopSeenFromAbove(), -1.5f, 0.03f);
}

// A body of thousands of vertices keeps a hull of far fewer points; it still rests true.
TEST_F(MeshColliderTest, DenseBodiesRestOnTheirHullsWithinAPercent) {
    Box("Table", {0, -3, 0}, {10, 1, 10});
    struct Case {
        const char* name;
        Mesh mesh;
        vec3 euler;
    };
    // Turned 90 degrees about z, the cylinder lies on its side, so both shapes rest on a radius of
    // 0.5 and share the expected height of -2.
    const Case cases[] = {{"sphere", MeshGenerators::Sphere(0.5f, 96, 64), vec3(0)},
                          {"cylinder on its side", MeshGenerators::Cylinder(0.5f, 2, 256), {0, 0, 90}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.mesh.vertices.size(), 1000u);
        filter->sharedMesh = std::make_shared<Mesh>(c.mesh);
        collider->SetMesh(filter->sharedMesh);
        // The piece was left on the table by the round before, so it goes back to the start before
        // it gets a new body.
        piece->transform().SetPositionAndRotation({0, 0, 0}, glm::quat(glm::radians(c.euler)));
        Rigidbody& body = piece->Add<Rigidbody>();
        StepSeconds(3);
        EXPECT_NEAR(piece->transform().position().y, -2, 0.01f);
        // The next round adds its own body, so this one is removed first and a step is run in
        // between.
        Destroy(body);
        Step();
    }
}

TEST_F(MeshColliderTest, FitsOtherShapesAndRegistersSceneNames) {
    BoxCollider& box = Make("Box").Add<BoxCollider>();
    box.FitToMesh(std::make_shared<Mesh>(MeshGenerators::Cube(vec3(2, 1, 4))));
    ExpectNear(box.size, {2, 1, 4});
    for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody"})
        EXPECT_NE(Registry::instance().Find(name), nullptr) << name;
    EXPECT_NE(Registry::instance().Find("MeshCollider")->FindField("sharedMesh"), nullptr);
    EXPECT_NE(Registry::instance().Find("BoxCollider")->FindField("isTrigger"), nullptr);
}

// `count` triangles: all but the last a speck far away, the last a floor under the ray from above.
std::shared_ptr<Mesh> ManyTriangles(size_t count) {
    auto mesh = std::make_shared<Mesh>();
    // The first three vertices form the speck. The last three form a triangle at y = 0 that
    // contains the origin and whose winding faces up, towards the ray.
    mesh->vertices = {{50, 50, 50}, {50.001f, 50, 50}, {50, 50.001f, 50}, {-1, 0, -1}, {-1, 0, 1}, {1, 0, 0}};
    std::vector<uint32_t>& tris = mesh->subMeshes.emplace_back();
    tris.reserve(3 * count);
    // The copies share one set of vertices, so only the index list grows with the count.
    for (size_t t = 0; t + 1 < count; ++t) tris.insert(tris.end(), {0, 1, 2});
    tris.insert(tris.end(), {3, 4, 5});
    mesh->RecalculateBounds();
    return mesh;
}

// The quantized tree keeps 21 bits of a triangle's index: one triangle more and the mesh is refused.
TEST_F(MeshColliderTest, ATriangleMeshAtBulletsLimitWorksAndOnePastItIsRefused) {
    // The floor is the last triangle, with index 2097150, so hitting it shows that even the
    // highest index is still reached.
    collider->SetMesh(ManyTriangles(MeshCollider::kMaxTriangles));
    EXPECT_NEAR(TopSeenFromAbove(), 0, 1e-4f);
    // Capturing starts after the mesh that fits, so the log holds just what the refused one
    // causes.
    LogCapture log;
    collider->SetMesh(ManyTriangles(MeshCollider::kMaxTriangles + 1));
    // The floor of the earlier mesh must be gone too: a refused mesh does not leave the old shape
    // in place.
    EXPECT_EQ(TopSeenFromAbove(), -1000);
    Step();
    // The step before this gives a repeated message the chance to appear; one line means the
    // refusal is reported once.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(
        log.lines[0].text.find("the MeshCollider of 'Piece' has no shape: 2097152 triangles, more than the 2097151"),
        std::string::npos)
        << log.lines[0].text;
}

TEST_F(MeshColliderTest, ASceneWithAMeshColliderPastTheLimitIsRefusedAtLoad) {
    // 45000 rings by 32 segments are 1.44 million cells, or about 2.88 million triangles at two a
    // cell. The collider names no mesh, so the check must look at the filter's.
    const nlohmann::json scene = {
        {"objects",
         {{{"id", "fruit"},
           {"components",
            {{{"type", "MeshFilter"}, {"mesh", {{"generator", "latheBlank"}, {"rings", 45000}, {"segments", 32}}}},
             {{"type", "MeshCollider"}}}}}}}};
    try {
        // Nothing is committed here: staging alone has to refuse the scene, and the error points
        // at the collider, component 1, rather than at the filter.
        SceneLoader(world()).StageJson(scene, "workshop.json");
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("workshop.json: at /objects/0/components/1: the mesh has"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("more than the 2097151 a mesh collider can hold"), std::string::npos);
    }
}

}  // namespace
}  // namespace whittle::test
