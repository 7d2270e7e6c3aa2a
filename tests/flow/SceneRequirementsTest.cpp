/*
 * A fixture level is read as JSON, spoiled in one respect and handed to the scene loader, whose
 * error text is then compared. LoadError gives an empty string when the level loads, so the
 * untouched fixture serves as the control for the spoiled ones. The tests also require that a
 * refused level leaves no objects in the world, and that a ProgressManager kept across loads can
 * stand in for one in the scene.
 */
#include <fstream>

#include "flow/ProgressManager.h"
#include "table/InventoryManager.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneLoadError.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

using json = nlohmann::json;

// Returns a reference into `level`, so callers edit the scene in place. An id or type that the
// fixture does not have throws, which keeps a case from passing on a level it never spoiled.
json& ComponentIn(json& level, const std::string& id, const std::string& type) {
    for (json& o : level["objects"])
        if (o["id"] == id)
            for (json& c : o["components"])
                if (c["type"] == type) return c;
    throw std::logic_error("no " + type + " on " + id);
}

// A level scene that would fail in the middle of play is refused when it loads.
class SceneRequirements : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Has to come before Fixture(), which reads the level below this asset folder.
        Paths::SetAssetDir(std::filesystem::path(WHITTLE_TEST_FIXTURES) / "flow");
        level = Fixture();
    }
    static json Fixture() {
        std::ifstream in(Paths::assetDir() / "scenes/level.json");
        return json::parse(in);
    }
    std::string LoadError() { return SceneLoadError(world(), level, "level.json"); }
    json level;
};

TEST_F(SceneRequirements, TheFixtureLevelLoads) { EXPECT_EQ(LoadError(), ""); }

TEST_F(SceneRequirements, MissingConfigurationIsNamedWithItsPlace) {
    struct Case {
        std::function<void(json&)> spoil;
        std::string message;
    };
    // The fixture has three level parts, hence two waits and three viewpoints: a single wait of
    // 0.5 is reported as "found 1", and erasing camera 2 leaves "found 2". Pointing camera 1 at
    // "#station0" keeps the count at three, so the complaint is about that entry and not about the
    // length.
    std::vector<Case> cases = {
        {[](json& level) { ComponentIn(level, "managers", "Manager")["waitTimes"] = {0.5}; },
         "waitTimes: needs at least 2 entries (a wait after each level part but the last), found 1"},
        {[](json& level) { ComponentIn(level, "managers", "Manager")["cameras"].erase(2); },
         "cameras: needs at least 3 entries (a viewpoint for each level part), found 2"},
        {[](json& level) { ComponentIn(level, "managers", "Manager")["cameras"][1] = "#station0"; },
         "cameras/1: the viewpoint has no Camera"},
        {[](json& level) { ComponentIn(level, "managers", "Manager").erase("doneButton"); },
         "doneButton: needs a reference"},
        {[](json& level) { ComponentIn(level, "managers", "ProgressManager")["active"].erase(4); },
         "active: needs at least 5 entries (a marker for each step), found 4"},
        {[](json& level) { ComponentIn(level, "part1", "NormalManager")["objects"] = {nullptr}; },
         "objects/0: needs a reference, found none"},
    };
    // The level is read afresh for each case, so one spoiled field cannot hide or cause the error
    // of the next.
    for (const Case& c : cases) {
        level = Fixture();
        c.spoil(level);
        std::string error = LoadError();
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Searching backwards from position 0 can match only at the start: the message must begin
        // with the file and the place.
        EXPECT_EQ(error.rfind("level.json: at /objects/", 0), 0u) << error;
        EXPECT_EQ(world().objects().size(), 0u);
    }
}

// Drops the components of `type` wherever they are.
void RemoveAll(json& level, const std::string& type) {
    for (json& o : level["objects"]) {
        if (!o.contains("components")) continue;
        // Goes from the last component to the first, because erasing one shifts those after it;
        // the indexes still to be visited stay right.
        for (size_t i = o["components"].size(); i-- > 0;)
            if (o["components"][i]["type"] == type) o["components"].erase(i);
    }
}

// A level part calls the progress bar when it begins: without one the scene would abort there.
TEST_F(SceneRequirements, APartWhoseProgressBarIsMissingIsRefusedAndOneKeptFromTheLaunchCounts) {
    RemoveAll(level, "ProgressManager");
    std::string error = LoadError();
    EXPECT_NE(error.find(": part0/NormalManager: needs a ProgressManager in the scene, found none"), std::string::npos)
        << error;
    EXPECT_EQ(world().objects().size(), 0u);

    // What stays across loads is there when the scene plays.
    Object& services = world().CreateObject("services");
    services.Add<ProgressManager>();
    EXPECT_NE(LoadError(), "");  // not kept: it ends with the running scene
    // Ends the first ProgressManager along with its scene, so that the last check rests on the
    // kept one.
    world().EndScene();
    Object& kept = world().CreateObject("kept services");
    kept.Add<ProgressManager>();
    KeepAcrossLoads(kept);
    Step();
    EXPECT_EQ(LoadError(), "");
}

}  // namespace
}  // namespace whittle::test
