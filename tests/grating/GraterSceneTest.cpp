/*
 * Spoils one part of the practice scene at a time and checks the exact complaint with which
 * loading refuses it. Each case edits a freshly parsed copy of the JSON, LoadError stages that
 * copy and turns a SceneError into its text, and the test searches the text for the expected
 * message. The unspoiled scene is staged first, so a later refusal can be put down to the edit.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneJson.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

using json = nlohmann::json;

// The grater's practice scene: a grater that could not finish its three gratings is refused at load.
class GraterScene : public TestWorld {
protected:
    static json Practice() {
        std::ifstream in(Paths::assetDir() / "scenes/practice/grater.json");
        return json::parse(in);
    }
    std::string LoadError(const json& scene) {
        try {
            auto staged = SceneLoader(world()).StageJson(scene, "grater.json");
            // A scene that stages is dropped again, because one world serves every case of the
            // test.
            world().Discard(staged);
        } catch (const SceneError& e) {
            return e.what();
        }
        // An empty string means that nothing was refused. An exception of another type is not
        // caught here and fails the test.
        return "";
    }
};

TEST_F(GraterScene, AGraterThatCouldNotFinishIsNamedWithItsPlace) {
    struct Case {
        std::function<void(json&)> spoil;
        std::string message;
    };
    std::vector<Case> cases = {
        {[](json& s) { ComponentOf(s, "graterBlade", "GraterManager")["objects"].erase(2); },
         "objects: needs at least 3 entries (a grated piece for each grating up to the table's), found 2"},
        {[](json& s) { ComponentOf(s, "graterBlade", "GraterManager").erase("particle"); },
         "particle: needs a reference, found none"},
        {[](json& s) { ComponentOf(s, "graterActivator", "Activator").erase("manager"); },
         "manager: needs a reference, found none"},
        {[](json& s) { ComponentOf(s, "graterRig", "GraterController")["parts"] = json::array(); },
         "parts: needs at least 1 entries (the piece's models), found 0"},
        {[](json& s) { ComponentOf(s, "graterJuice", "DropletManager")["rendererObj"] = "#graterPath"; },
         "rendererObj: needs an object with a MeshRenderer"},
    };
    // Without this the messages below could come from a scene that was already broken, so a
    // failure ends the test here.
    ASSERT_EQ(LoadError(Practice()), "");
    for (const Case& c : cases) {
        json scene = Practice();
        c.spoil(scene);
        std::string error = LoadError(scene);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // With a start position of 0, rfind can match only at the very beginning, which makes this
        // a test for the prefix.
        EXPECT_EQ(error.rfind("grater.json: at /objects/", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace whittle::test
