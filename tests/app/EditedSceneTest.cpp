/*
 * Breaks copies of the practice scenes and checks how the binary turns them down. Each SceneEdit
 * carries a function that changes the parsed JSON; EditedAssets applies it inside a temporary copy
 * of the assets, and the one parameterised test runs the binary on that copy and matches its
 * message. The edits find their target by walking the scene tree, so they don't depend on where a
 * component sits.
 */
#include <algorithm>
#include <climits>
#include <functional>

#include "support/WhittleBinary.h"

namespace whittle::test {
namespace {

using json = nlohmann::json;

// Practice scenes edited field by field: each would fail in play, so the binary refuses it at load
// with exit 2 and one line that names the file and the place.
struct SceneEdit {
    const char* name;
    const char* scene;  // under scenes/practice/
    std::function<void(json&)> edit;
    const char* place;    // the JSON pointer's end, or "" when the whole component is at fault
    const char* problem;  // a part of the message
};

// The first component of `type` in the scene, with its JSON pointer.
json* FindComponent(json& node, const std::string& type, std::string& at, const std::string& here = "") {
    // Returns a pointer into the scene itself, so the caller edits in place. `at` is written only
    // on a match, and `here` grows by a key or an index at each level.
    if (node.is_object()) {
        if (node.contains("type") && node["type"] == type) {
            at = here;
            return &node;
        }
        // nlohmann::json keeps object keys sorted, so "first" goes by key name here and not by the
        // order in the file; arrays keep their order.
        for (auto& [key, value] : node.items())
            if (json* found = FindComponent(value, type, at, here + "/" + key)) return found;
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i)
            if (json* found = FindComponent(node[i], type, at, here + "/" + std::to_string(i))) return found;
    }
    return nullptr;
}

// Captures by copy, since the returned function runs later, inside the test, when these arguments
// are gone.
std::function<void(json&)> Set(const std::string& type, const std::string& field, json value) {
    return [=](json& scene) {
        std::string at;
        json* c = FindComponent(scene, type, at);
        // A failed ASSERT marks the test as failed but leaves only this lambda, so the null
        // pointer below is never followed.
        ASSERT_NE(c, nullptr) << type;
        (*c)[field] = value;
    };
}

// Drops every component of `type` and the button calls to it, so the scene holds none.
std::function<void(json&)> Remove(const std::string& type) {
    return [=](json& scene) {
        std::function<void(json&)> walk = [&](json& node) {
            if (node.is_object()) {
                // Goes from the back so that an erase shifts only entries already looked at. `i--
                // > 0` tests before it decrements, which lets an unsigned index stop after 0 and
                // skips an empty list.
                if (node.contains("components"))
                    for (size_t i = node["components"].size(); i-- > 0;)
                        if (node["components"][i]["type"] == type) node["components"].erase(i);
                // The calls are plain strings. The slash before the type and the dot after it make
                // the whole name match, so a longer name that merely contains this one stays.
                if (node.contains("onClick"))
                    for (size_t i = node["onClick"].size(); i-- > 0;)
                        if (node["onClick"][i].get<std::string>().find("/" + type + ".") != std::string::npos)
                            node["onClick"].erase(i);
                for (auto& [key, value] : node.items()) walk(value);
            } else if (node.is_array()) {
                for (auto& value : node) walk(value);
            }
        };
        walk(scene);
    };
}

// GoogleTest finds this by the parameter's type; without it a failure would print the raw bytes of
// the struct.
void PrintTo(const SceneEdit& e, std::ostream* out) { *out << e.name; }

// Gives the first sliced piece of the scene a generated mesh of 512 x 512 rings and segments.
void HugeSlicedPiece(json& scene) {
    // Returns true as soon as one piece is changed, which ends the search at every level above. A
    // sliced object without a MeshFilter does not count, and the search goes on below it.
    std::function<bool(json&)> walk = [&](json& node) {
        if (node.is_object() && node.contains("components")) {
            bool sliced = false;
            for (auto& c : node["components"]) sliced = sliced || c["type"] == "Sliceable";
            if (sliced)
                for (auto& c : node["components"])
                    if (c["type"] == "MeshFilter") {
                        // 512 * 512 = 262144, four times the 65536 vertices allowed. The exact
                        // count is up to the generator, so the expected message stops at "found ".
                        c["mesh"] = {{"generator", "sphere"}, {"radius", 0.2}, {"segments", 512}, {"rings", 512}};
                        return true;
                    }
        }
        // items() also works on arrays, with the index as key, so one loop serves both kinds of
        // node.
        if (node.is_structured())
            for (auto& [key, value] : node.items())
                if (walk(value)) return true;
        return false;
    };
    // A scene without such a piece would stay unedited, and the test would then try nothing.
    ASSERT_TRUE(walk(scene));
}

class EditedScene : public WhittleBinary, public ::testing::WithParamInterface<SceneEdit> {
protected:
    // A copy of the game's assets with the edited scene in it.
    fs::path EditedAssets(const SceneEdit& e) {
        fs::path assets = dir.path() / "assets";
        fs::create_directories(dir.path());
        // The whole folder is copied because --assets takes a complete one, and the originals must
        // stay untouched for the other tests.
        fs::copy(WHITTLE_ASSET_DIR, assets, fs::copy_options::recursive);
        fs::path file = assets / "scenes/practice" / e.scene;
        json scene = json::parse(std::ifstream(file));
        e.edit(scene);
        // The temporary stream closes at the end of this statement, so the text is fully on disk
        // before the binary reads it. The reading stream above closed the same way.
        std::ofstream(file) << scene.dump();
        return assets;
    }
};

TEST_P(EditedScene, IsRefusedAtLoadWithOneLineThatNamesThePlace) {
    const SceneEdit& e = GetParam();
    fs::path assets = EditedAssets(e);
    std::string scene = std::string("scenes/practice/") + e.scene;
    EXPECT_EQ(Run("--headless --frames 600 --assets " + assets.string() + " --scene " + scene + " --data-dir " +
                  data().string()),
              2);
    std::string message = err();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(scene + ": at "), std::string::npos) << message;
    // The colon pins the end of the pointer: "/willAdd/1: " does not match a message about
    // /willAdd/10. With an empty place this asks only for ": ", and the problem text below has to
    // name the component.
    EXPECT_NE(message.find(std::string(e.place) + ": "), std::string::npos) << message;
    EXPECT_NE(message.find(e.problem), std::string::npos) << message;
}

// The slot cases lie one step outside the range, -1 and 10 for 0 to 9. INT_MIN and INT_MAX would
// expose a range check that does arithmetic before it compares and overflows. The names become
// part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    PracticeScenes, EditedScene,
    ::testing::Values(SceneEdit{"WillAddBeforeTheFirstSlot", "knife.json", Set("CuttingAdd", "willAdd", {-1, 2}),
                                "/willAdd/0", "an inventory slot must be from 0 to 9, found -1"},
                      SceneEdit{"WillAddPastTheLastSlot", "knife.json", Set("CuttingAdd", "willAdd", {1, 10}),
                                "/willAdd/1", "an inventory slot must be from 0 to 9, found 10"},
                      SceneEdit{"UpcutedNumAtTheLeastInt", "knife.json", Set("MeshPull", "upcutedNum", INT_MIN),
                                "/upcutedNum", "must be from 0 to 6"},
                      SceneEdit{"DownCutedNumAtTheLeastInt", "knife.json", Set("MeshPull", "downCutedNum", INT_MIN),
                                "/downCutedNum", "must be from 0 to 6"},
                      SceneEdit{"PullWithoutVibrationManager", "knife.json", Remove("VibrationManager"), "",
                                "/MeshPull: needs a VibrationManager in the scene, found none"},
                      SceneEdit{"ObjectiBeforeTheFirstTemplate", "grater.json", Set("GraterManager", "objecti", -1),
                                "/objecti", "must be from 0 to 3, found -1"},
                      SceneEdit{"ObjectiAtTheLeastInt", "grater.json", Set("GraterManager", "objecti", INT_MIN),
                                "/objecti", "must be from 0 to 3"},
                      SceneEdit{"DownCountAtTheLargestInt", "grater.json",
                                Set("GraterController", "downCount", INT_MAX), "/downCount",
                                "must be from 0 to 3, found 2147483647"},
                      SceneEdit{"SlicedPieceOfTooManyVertices", "knife.json", HugeSlicedPiece, "",
                                "a piece that is sliced may have at most 65536 vertices, found "},
                      SceneEdit{"LathePartWithoutObjects", "lathe.json",
                                Set("WoodTurningManager", "objects", json::array()), "/objects",
                                "needs the lathe's scene objects, found none"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace whittle::test
