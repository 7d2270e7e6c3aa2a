/*
 * Loads small levels from JSON and checks that their colliders and bodies work, and that a wrong
 * field is reported with its place. Each test describes its objects with Entry and hands them to
 * Load, which stages them and then commits them to the fixture's world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"

namespace whittle::test {
namespace {

using json = nlohmann::json;

class PhysicsScene : public PhysicsTest {
protected:
    // A wrong field throws while staging, before Commit is reached, so a failed load adds nothing
    // to the world.
    std::vector<Object*> Load(const std::vector<json>& objects) {
        const json scene = {{"objects", json(objects)}};
        auto roots = SceneLoader(world(), {{"Untagged"}, {"Default", "Table"}}).StageJson(scene, "level.json");
        world().Commit(roots);
        return roots;
    }
    // The id doubles as the object's name, so entries in the trigger log read like the ids.
    static json Entry(const std::string& id, json position, json components) {
        return {{"id", id}, {"name", id}, {"transform", {{"position", position}}}, {"components", components}};
    }
};

TEST_F(PhysicsScene, ScenePiecesFallOntoTheTableThroughAVolume) {
    // The table's top is at 0.5 and the volume spans 2 to 3, so the piece falls right through the
    // volume and rests with its centre at 1. The MeshCollider names no mesh, yet must end up with
    // one.
    Load({Entry("table", {0, 0, 0}, {{{"type", "BoxCollider"}, {"size", {10, 1, 10}}}}),
          Entry("volume", {0, 2.5, 0}, {{{"type", "SphereCollider"}, {"radius", 0.5}, {"isTrigger", true}}}),
          Entry("piece", {0, 4, 0},
                {{{"type", "MeshFilter"}, {"mesh", {{"generator", "cube"}}}},
                 {{"type", "MeshCollider"}},
                 {{"type", "Rigidbody"}, {"mass", 2}, {"angularDrag", 0.5}}})});
    Record(*world().Find("volume"));
    StepSeconds(3);
    Object& piece = *world().Find("piece");
    EXPECT_EQ(piece.Get<Rigidbody>()->mass, 2);
    EXPECT_NE(piece.Get<MeshCollider>()->sharedMesh, nullptr);
    EXPECT_NEAR(piece.transform().position().y, 1, 0.03f);
    EXPECT_EQ(log, (std::vector<std::string>{"volume<piece"}));
}

TEST_F(PhysicsScene, ABadFieldNamesTheFileAndPlace) {
    try {
        // The outer braces make a JSON array of one component. Without them the pairs would become
        // a single object, and the path would have no /components/0.
        Load({Entry("table", {0, 0, 0}, {{{"type", "CapsuleCollider"}, {"direction", "up"}}})});
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("level.json"), std::string::npos) << message;
        EXPECT_NE(message.find("/objects/0/components/0/direction"), std::string::npos) << message;
    }
    EXPECT_TRUE(world().objects().empty());
}

}  // namespace
}  // namespace whittle::test
