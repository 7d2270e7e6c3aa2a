#include <gtest/gtest.h>

#include "platform/elastic/ElasticDeformer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// A 2 x 2 plane in the xz plane with a vertex every 0.1, bent by one handle at its centre.
class Elastic : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        piece = &Make("piece");
        piece->Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Plane(vec2(2), 20));
        handle = &Make("bender");
        deformer = &piece->Add<ElasticDeformer>();
        deformer->benders = {handle};
        deformer->radius = 0.5f;
        Step();  // binds the rest shape
    }
    const Mesh& mesh() const { return *piece->Get<MeshFilter>()->sharedMesh; }
    // The height of the plane's vertex nearest to (x, 0, z).
    float HeightAt(float x, float z) const {
        int ix = static_cast<int>(std::lround((x + 1) * 10)), iz = static_cast<int>(std::lround((z + 1) * 10));
        return mesh().vertices[iz * 21 + ix].y;
    }

    Object* piece = nullptr;
    Object* handle = nullptr;
    ElasticDeformer* deformer = nullptr;
};

TEST_F(Elastic, AHandleMovedAndHeldSettlesTheSurfaceNearIt) {
    handle->transform().SetPosition(vec3(0, -0.3f, 0));
    Step();
    EXPECT_LT(HeightAt(0, 0), 0) << "it starts to follow";
    EXPECT_GT(HeightAt(0, 0), -0.15f) << "but lags behind";
    StepSeconds(4);
    EXPECT_NEAR(HeightAt(0, 0), -0.3f, 1e-4);
    // Less the farther from the handle, smoothly to nothing at the radius.
    const float weight = (1 - 0.05f / 0.25f) * (1 - 0.05f / 0.25f);  // (1 - d²/r²)² at d² = 0.2² + 0.1²
    EXPECT_NEAR(HeightAt(0.2f, 0.1f), -0.3f * weight, 1e-4);
    EXPECT_EQ(HeightAt(0.5f, 0), 0);
    EXPECT_EQ(HeightAt(-0.6f, 0.3f), 0);
    // The normals follow the bend: on the slope they lean away from the dip.
    const Mesh& m = mesh();
    EXPECT_LT(m.normals[10 * 21 + 13].x, -0.05f);
}

TEST_F(Elastic, TheSurfaceSwingsOnItsSpringAndTheDampingCalmsIt) {
    deformer->damping = 4;  // well below critical damping (2 * sqrt(150))
    handle->transform().SetPosition(vec3(0, -0.3f, 0));
    float lowest = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        lowest = std::min(lowest, HeightAt(0, 0));
    }
    EXPECT_LT(lowest, -0.35f) << "it overshoots";
    StepSeconds(6);
    EXPECT_NEAR(HeightAt(0, 0), -0.3f, 1e-3);
}

TEST_F(Elastic, AVeryStiffSpringStaysCalmAtTheFrameTime) {
    deformer->stiffness = 1e6f;
    deformer->damping = 2000;
    handle->transform().SetPosition(vec3(0, -0.3f, 0));
    StepSeconds(1);
    EXPECT_NEAR(HeightAt(0, 0), -0.3f, 1e-3);
}

TEST_F(Elastic, SwitchingItOffFreezesTheShapeAsItIs) {
    handle->transform().SetPosition(vec3(0, -0.3f, 0));
    Step(6);
    deformer->SetEnabled(false);
    const std::vector<vec3> frozen = mesh().vertices;
    const uint64_t version = mesh().version();
    handle->transform().SetPosition(vec3(0, 0.5f, 0));
    StepSeconds(2);
    EXPECT_EQ(mesh().vertices, frozen);
    EXPECT_EQ(mesh().version(), version);
    EXPECT_LT(HeightAt(0, 0), -0.01f);
}

TEST_F(Elastic, HandlesThatMoveWithThePieceBendNothing) {
    handle->transform().SetParent(&piece->transform());
    piece->transform().SetPosition(vec3(3, 1, 0));
    piece->transform().SetEulerAngles(vec3(0, 0, 30));
    const std::vector<vec3> rest = mesh().vertices;
    StepSeconds(1);
    float most = 0;
    for (size_t i = 0; i < rest.size(); ++i) most = std::max(most, glm::distance(mesh().vertices[i], rest[i]));
    EXPECT_LT(most, 1e-5f) << "no more than the rounding of the turned pose";
}

// The same moves at the same frame time give the same shape, bit for bit.
TEST_F(Elastic, TheSameMovesGiveTheSameShape) {
    auto run = [&] {
        Object& o = Make("another");
        o.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Plane(vec2(2), 20));
        Object& h = Make("its bender");
        o.Add<ElasticDeformer>().benders = {&h};
        Step();
        for (int i = 0; i < 30; ++i) {
            h.transform().SetPosition(vec3(0.01f * i, -0.02f * i, 0));
            Step();
        }
        return o.Get<MeshFilter>()->sharedMesh->vertices;
    };
    std::vector<vec3> first = run();
    EXPECT_NE(first, MeshGenerators::Plane(vec2(2), 20).vertices);
    EXPECT_EQ(first, run());
}

TEST_F(Elastic, ItsHandlesAndSpringComeFromAScene) {
    using json = nlohmann::json;
    json scene = {
        {"objects",
         {{{"id", "nose"},
           {"components",
            {{{"type", "MeshFilter"}, {"mesh", {{"generator", "plane"}, {"size", {2, 2}}, {"subdivisions", 4}}}},
             {{"type", "ElasticDeformer"},
              {"benders", {"#tip"}},
              {"radius", 0.8},
              {"stiffness", 60},
              {"damping", 10}}}}},
          {{"id", "tip"}, {"transform", {{"position", {0.5, 0, 0.5}}}}}}}};
    SceneLoader loader(world());
    auto roots = loader.StageJson(scene, "level.json");
    world().Commit(roots);
    Step();
    const ElasticDeformer& loaded = *roots[0]->Get<ElasticDeformer>();
    EXPECT_EQ(loaded.benders.at(0).get(), roots[1]);
    EXPECT_FLOAT_EQ(loaded.stiffness, 60);
    roots[1]->transform().SetPosition(vec3(0.5f, 0.4f, 0.5f));
    StepSeconds(5);
    // The vertex under the handle, (0.5, 0, 0.5), is vertex 3 of row 3.
    EXPECT_NEAR(roots[0]->Get<MeshFilter>()->sharedMesh->vertices[3 * 5 + 3].y, 0.4f, 1e-4);
}

}  // namespace
}  // namespace whittle::test

namespace whittle::test {
namespace {

// Springs far stiffer than the frame's steps can follow take implicit steps: finite, and settled.
TEST_F(Elastic, AnySpringStiffnessStaysFiniteAndSettles) {
    for (float stiffness : {1e16f, 3e38f}) {
        SCOPED_TRACE(stiffness);
        deformer->stiffness = stiffness;
        handle->transform().SetPosition(vec3(0, -0.3f, 0));
        StepSeconds(1);
        for (const vec3& v : mesh().vertices)
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_NEAR(HeightAt(0, 0), -0.3f, 1e-3);
        handle->transform().SetPosition(vec3(0));
        StepSeconds(1);
    }
}

}  // namespace
}  // namespace whittle::test
