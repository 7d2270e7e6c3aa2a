/*
 * Loads components from JSON through SceneLoader and checks the meshes and materials they end up
 * with, then the text of the errors for bad fields. The fixture points the process-wide asset
 * folder at the render fixtures and puts it back afterwards. The success cases inspect the Object
 * that LoadOne commits to the test world. The failure cases form a table whose rows go through
 * LoadError, which turns the thrown SceneError into a string that must hold both the file name and
 * the row's message.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/Paths.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderAssets.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

using json = nlohmann::json;

class RenderFields : public TestWorld {
protected:
    // The old folder is read before it is replaced, because TearDown restores it from
    // savedAssets_. RenderAssets is cleared once the new folder is set, so a test does not begin
    // with assets held over from another one.
    void SetUp() override {
        TestWorld::SetUp();
        savedAssets_ = Paths::assetDir();
        Paths::SetAssetDir(std::filesystem::path(WHITTLE_TEST_FIXTURES) / "render");
        RenderAssets::Clear();
    }
    void TearDown() override {
        Paths::SetAssetDir(savedAssets_);
        RenderAssets::Clear();
        TestWorld::TearDown();
    }
    Object& LoadOne(json components) {
        SceneLoader loader(world());
        // The braces put one object in the objects array. The JSON is passed in memory, and
        // level.json is the name the errors are expected to carry.
        auto roots = loader.StageJson({{"objects", {{{"id", "piece"}, {"components", components}}}}}, "level.json");
        world().Commit(roots);
        return *roots.at(0);
    }
    // A case that loads by mistake returns a text holding none of the expected messages, so it
    // fails with that text on show. An exception other than SceneError passes through and fails
    // the test.
    std::string LoadError(json components) {
        try {
            LoadOne(std::move(components));
        } catch (const SceneError& e) {
            return e.what();
        }
        return "(loaded)";
    }
    std::filesystem::path savedAssets_;
};

TEST_F(RenderFields, GeneratedAndFileMeshesAreSharedBetweenObjects) {
    json sphere = {{"type", "MeshFilter"}, {"mesh", {{"generator", "sphere"}, {"radius", 2}, {"segments", 8}}}};
    // Each call makes its own SceneLoader, so equal pointers below mean the sharing reaches beyond
    // a single loader.
    Object& a = LoadOne(json::array({sphere}));
    Object& b = LoadOne(json::array({sphere}));
    auto mesh = a.Get<MeshFilter>()->sharedMesh;
    // Stops here on null, since two null meshes would compare equal and the bounds check would
    // then dereference one.
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh, b.Get<MeshFilter>()->sharedMesh);
    EXPECT_NEAR(mesh->bounds().max().x, 2, 1e-4f);

    Object& c = LoadOne({{{"type", "MeshFilter"}, {"mesh", "meshes/wedge.obj"}}});
    EXPECT_EQ(c.Get<MeshFilter>()->sharedMesh->vertices.size(), 3u);
}

TEST_F(RenderFields, MaterialsReadEveryKindOfProperty) {
    Object& o =
        LoadOne({{{"type", "MeshRenderer"},
                  {"materials",
                   {{{"color", {1, 0.5, 0, 1}}, {"floats", {{"_Active", 1}}}, {"colors", {{"_Color_", {0, 1, 0, 1}}}}},
                    nullptr}}}});
    auto& materials = o.Get<MeshRenderer>()->sharedMaterials;
    // A null entry must keep its slot: the list has two entries and the second is null, not
    // dropped.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->color(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(materials[0]->GetFloat("_Active"), 1);
    EXPECT_EQ(materials[0]->GetColor("_Color_"), Color(0, 1, 0, 1));
    EXPECT_EQ(materials[1], nullptr);
}

// One row of the error table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores; the message is matched as a part of the error, not the
// whole.
struct BadField {
    const char* name;
    json component;
    const char* message;
};

// Failing cases print by name in the test output.
void PrintTo(const BadField& c, std::ostream* out) { *out << c.name; }

class RenderFieldErrors : public RenderFields, public ::testing::WithParamInterface<BadField> {};

TEST_P(RenderFieldErrors, NameTheFileThePlaceAndTheProblem) {
    // Spelled out: clang reads {one json} as a copy where gcc reads a one-element array.
    std::string error = LoadError(json::array({GetParam().component}));
    // File and message are looked for separately, so the path to the component that stands between
    // them is left unpinned.
    EXPECT_NE(error.find("level.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderFieldErrors,
    ::testing::Values(
        BadField{"UnknownGenerator",
                 {{"type", "MeshFilter"}, {"mesh", {{"generator", "teapot"}}}},
                 "/mesh/generator: unknown mesh generator \"teapot\""},
        BadField{"UnknownParameter",
                 {{"type", "MeshFilter"}, {"mesh", {{"generator", "cube"}, {"radius", 1}}}},
                 "/mesh/radius: unknown parameter 'radius' of the generator \"cube\""},
        BadField{"WrongParameterType",
                 {{"type", "MeshFilter"}, {"mesh", {{"generator", "sphere"}, {"radius", "big"}}}},
                 "/mesh/radius: expected a number"},
        BadField{"TooFewSegments",
                 {{"type", "MeshFilter"}, {"mesh", {{"generator", "cylinder"}, {"segments", 2}}}},
                 "segments must be at least 3"},
        BadField{"LeavesAssets", {{"type", "MeshFilter"}, {"mesh", "../../secret.obj"}}, "leaves assets/"},
        BadField{"NotObj", {{"type", "MeshFilter"}, {"mesh", "scenes/red_cube.json"}}, "must be an .obj file"},
        BadField{"MissingObj", {{"type", "MeshFilter"}, {"mesh", "meshes/none.obj"}}, "cannot open the file"},
        BadField{"UnknownMaterialKey",
                 {{"type", "MeshRenderer"}, {"materials", {{{"colour", {1, 1, 1, 1}}}}}},
                 "/materials/0/colour: unknown key 'colour' of a material"},
        BadField{"BadMaterialColor",
                 {{"type", "MeshRenderer"}, {"materials", {{{"colors", {{"_Color_", 3}}}}}}},
                 "/materials/0/colors/_Color_: expected an array of 4 numbers"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace whittle::test
