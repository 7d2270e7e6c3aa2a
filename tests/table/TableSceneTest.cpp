/*
 * Spoils the real level's JSON in one spot at a time and checks that loading refuses it with an
 * error naming that spot. The untouched level is loaded first and must give no error, so a later
 * refusal can be put down to the spoiled spot.
 */
#include <fstream>

#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneJson.h"
#include "support/SceneLoadError.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

using json = nlohmann::json;

// The table of the real level: a scene that would break while the player drags is refused.
class TableScene : public TestWorld {
protected:
    // Returned by value, so a case can change its copy without touching the next one.
    static json Level() { return FlatLevelOne(Paths::assetDir()); }
    std::string LoadError(const json& level) { return SceneLoadError(world(), level, "level1.json"); }
};

TEST_F(TableScene, MissingTablePiecesAreNamedWithTheirPlace) {
    struct Case {
        std::function<void(json&)> spoil;
        std::string message;
    };
    std::vector<Case> cases = {
        {[](json& level) {
             // Relies on the controller being the last component in the object's list.
             auto& components = (*FindObject(level["objects"], "cheese"))["components"];
             components.erase(components.size() - 1);  // its DragableController
         },
         "objects/8: every piece needs one DragableController, found 0"},
        {[](json& level) {
             auto& components = (*FindObject(level["objects"], "cheese"))["components"];
             components.push_back(components.back());
         },
         "objects/8: every piece needs one DragableController, found 2"},
        {[](json& level) {
             // The inventory names its panels with one leading character, which substr(1) drops to
             // find the object itself.
             const std::string panel = ComponentOf(level, "managers", "InventoryManager")["panels"][3];
             auto& components = (*FindObject(level["objects"], panel.substr(1)))["components"];
             for (size_t i = 0; i < components.size(); ++i)
                 if (components[i]["type"] == "RectTransform") components.erase(i);
         },
         "panels/3: every slot's panel needs a RectTransform"},
        {[](json& level) { ComponentOf(level, "managers", "InventoryManager")["panels"].erase(9); },
         "panels: needs at least 10 entries (a panel per slot), found 9"},
        {[](json& level) { ComponentOf(level, "plate", "PlacesManager")["places"] = json::array(); },
         "places: needs at least 1 entries (the table needs a place to fill), found 0"},
        {[](json& level) {
             auto& components = (*FindObject(level["objects"], "placeMarker2"))["components"];
             components.erase(1);  // the marker's renderer
         },
         "needs a parent object with a MeshRenderer (the place's marker)"},
    };
    ASSERT_EQ(LoadError(Level()), "");
    // Clears away the good level; the Step lets the destruction take effect before the cases load.
    for (Object* root : world().roots()) Destroy(*root);
    Step();
    for (const Case& c : cases) {
        json level = Level();
        c.spoil(level);
        std::string error = LoadError(level);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // rfind from position 0 matches only at the start, so the error has to begin with the file
        // name and the path.
        EXPECT_EQ(error.rfind("level1.json: at /objects/", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace whittle::test
