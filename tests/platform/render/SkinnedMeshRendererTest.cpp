/*
 * Checks how blend shape weights turn a shared base mesh into a deformed one, using a triangle
 * small enough to work out by hand. Some tests bake into a separate Mesh through BakeMesh; the
 * last steps the world and watches the object's own mesh. That mesh must follow the weights, while
 * the shared base stays untouched and its version number moves only when a weight really changes.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace whittle {
namespace {

constexpr double kSkinFrame = 1.0 / 60;

// A triangle facing -z with two shapes: "Up" lifts every vertex by one, "Side" moves the
// vertices along x and tips the normals towards +x.
std::shared_ptr<Mesh> ShapedTriangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh->normals.assign(3, vec3(0, 0, -1));
    mesh->uv = {{0, 0}, {0, 1}, {1, 0}};
    mesh->subMeshes = {{0, 1, 2}};
    mesh->blendShapes.push_back({"Up", std::vector<vec3>(3, vec3(0, 1, 0)), {}});
    // A full weight adds 2 to x in both the vertices and the normals. "Up" has an empty normal
    // list instead, so it must leave the normals alone.
    mesh->blendShapes.push_back({"Side", std::vector<vec3>(3, vec3(2, 0, 0)), std::vector<vec3>(3, vec3(2, 0, 0))});
    mesh->RecalculateBounds();
    return mesh;
}

class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    // Time and Random are global, so they are reset before the object is made. Only the skinned
    // renderer is added here; the filter and plain renderer that a later test finds on the object
    // come with it.
    void SetUp() override {
        Time::Reset();
        Random::Seed(1);
        face = &world.CreateObject("Face");
        skin = &face->Add<SkinnedMeshRenderer>();
        skin->sharedMesh = base;
    }

    Mesh Baked() const {
        Mesh out;
        skin->BakeMesh(out);
        return out;
    }

    World world;
    std::shared_ptr<Mesh> base = ShapedTriangle();
    Object* face = nullptr;
    SkinnedMeshRenderer* skin = nullptr;
};

TEST_F(SkinnedMeshRendererTest, AWeightMovesVerticesByItsShareOfTheOffsets) {
    struct Case {
        float weight;
        float lift;
    };
    // Weights are percentages held to 0 to 100: 50 lifts by half of the offset of one, 150 lifts
    // no more than 100 does, and -20 lifts nothing.
    for (Case c : {Case{0, 0}, Case{50, 0.5f}, Case{100, 1}, Case{150, 1}, Case{-20, 0}}) {
        skin->SetBlendShapeWeight(0, c.weight);
        Mesh out = Baked();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(out.vertices[i].y, base->vertices[i].y + c.lift) << "weight " << c.weight;
    }
}

TEST_F(SkinnedMeshRendererTest, WeightZeroGivesTheBaseMeshExactly) {
    skin->SetBlendShapeWeight(1, 80);
    skin->SetBlendShapeWeight(1, 0);
    Mesh out = Baked();
    // Compared without a tolerance, so a shape that has gone back to zero may not leave even a
    // rounding error behind.
    EXPECT_EQ(out.vertices, base->vertices);
    EXPECT_EQ(out.normals, base->normals);
    EXPECT_EQ(out.uv, base->uv);
    EXPECT_EQ(out.subMeshes, base->subMeshes);
    EXPECT_TRUE(out.blendShapes.empty());
}

TEST_F(SkinnedMeshRendererTest, ShapesAddUpAndNormalsAreNormalisedAgain) {
    skin->SetBlendShapeWeight(0, 50);
    skin->SetBlendShapeWeight(1, 25);
    Mesh out = Baked();
    // Half of "Up" gives y 0.5 and a quarter of "Side" gives x 0.25 * 2 = 0.5. The normal becomes
    // (0.5, 0, -1) before it is brought back to unit length, and the top vertex at y 1 raises the
    // bounds to 1.5.
    EXPECT_NEAR(glm::distance(out.vertices[0], vec3(0.5f, 0.5f, 0)), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(out.normals[0], glm::normalize(vec3(0.5f, 0, -1))), 0, 1e-6f);
    EXPECT_NEAR(out.bounds().max().y, 1.5f, 1e-6f);
}

TEST_F(SkinnedMeshRendererTest, WeightsAreReadBackAndUnknownShapesIgnored) {
    EXPECT_EQ(skin->blendShapeCount(), 2);
    EXPECT_EQ(skin->GetBlendShapeWeight(1), 0);
    skin->SetBlendShapeWeight(1, 42);
    // With two shapes the valid indices are 0 and 1, so 2 is just past the end; both bad calls
    // must leave shape 1 at 42.
    skin->SetBlendShapeWeight(2, 42);
    skin->SetBlendShapeWeight(-1, 42);
    EXPECT_EQ(skin->GetBlendShapeWeight(1), 42);
    EXPECT_EQ(skin->GetBlendShapeWeight(2), 0);
    EXPECT_FLOAT_EQ(Baked().vertices[0].x, 2 * 0.42f);
}

TEST_F(SkinnedMeshRendererTest, TheObjectsOwnMeshFollowsTheWeightsBakedOnlyOnChange) {
    auto material = std::make_shared<Material>();
    skin->materials = {material};
    auto* filter = face->Get<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(face->Get<MeshRenderer>(), nullptr);
    world.Step(kSkinFrame);
    // This reference is kept across the later steps, so the renderer has to bake into the same
    // Mesh object and not swap in a new one.
    Mesh& shown = filter->mesh();
    EXPECT_EQ(shown.vertices, base->vertices);
    EXPECT_EQ(face->Get<MeshRenderer>()->sharedMaterials[0], material);

    uint64_t version = shown.version();
    world.Step(kSkinFrame);
    EXPECT_EQ(shown.version(), version);  // nothing changed, nothing baked

    skin->SetBlendShapeWeight(0, 50);
    world.Step(kSkinFrame);
    EXPECT_GT(shown.version(), version);
    EXPECT_FLOAT_EQ(shown.vertices[1].y, 1.5f);
    EXPECT_FLOAT_EQ(base->vertices[1].y, 1.0f);  // the shared mesh stays as it was

    version = shown.version();
    // Setting the weight it already has does not count as a change, so the next step must not
    // bake.
    skin->SetBlendShapeWeight(0, 50);
    world.Step(kSkinFrame);
    EXPECT_EQ(shown.version(), version);
}

}  // namespace
}  // namespace whittle
