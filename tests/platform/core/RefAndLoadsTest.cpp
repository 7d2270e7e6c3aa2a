/*
 * Checks what a scene load does to objects, references and running sequences. The fixture writes
 * two scene files, lists them as the build and loads the first, so index 0 holds A and index 1
 * holds B. A test requests a load and then steps, because the request is carried out at the end of
 * the frame.
 */
#include "platform/core/Ref.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
    // Never ends by itself, so a growing ticks shows that nothing has stopped it.
    Sequence Forever() {
        for (;;) {
            co_await Wait(0.1);
            ++ticks;
        }
    }
    int ticks = 0;
};

// Two tiny scenes in a temporary asset folder.
class Loads : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        assets = data_->path() / "assets";
        WriteText(assets / "scenes/a.json", R"({"objects": [{"id": "a", "name": "A"}]})");
        WriteText(assets / "scenes/b.json", R"({"objects": [{"id": "b", "name": "B"}]})");
        Paths::SetAssetDir(assets);
        BuildList build;
        build.scenes = {"scenes/a.json", "scenes/b.json"};
        SceneManager::UseBuild(build);
        SceneManager::LoadSceneNow(0);
    }
    std::filesystem::path assets;
};

TEST_F(Loads, RefsDieWithTheirSceneAndKeptObjectsLiveOnWithTheirSequences) {
    Ref<Object> a = world().Find("A");
    Object& kept = Make("kept");
    auto& counter = kept.Add<Counter>();
    counter.StartSequence(counter.Forever());
    KeepAcrossLoads(kept);
    // Not marked itself; it survives the load through its kept parent.
    Object& child = Make("child", &kept);
    Ref<Object> childRef = child;
    Step();
    SceneManager::LoadScene(1);
    EXPECT_TRUE(a.alive());  // loads happen at the end of the frame
    Step();
    EXPECT_FALSE(a.alive());
    EXPECT_TRUE(childRef.alive());
    EXPECT_NE(world().Find("B"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 1);
    // Taken after the load, so any growth over the next half second comes from a sequence that
    // outlived the old scene.
    int ticks = counter.ticks;
    Step(FramesFor(0.5));
    EXPECT_GT(counter.ticks, ticks);
    EXPECT_GT(counter.updates, 1);
}

TEST_F(Loads, TheLastRequestOfAFrameWins) {
    SceneManager::LoadScene(1);
    SceneManager::LoadScene(0);
    Step();
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 0);
    EXPECT_NE(world().Find("A"), nullptr);
    EXPECT_EQ(world().Find("B"), nullptr);
}

TEST_F(Loads, ABadSceneFileIsReportedAndTheRunningSceneGoesOn) {
    // Still valid JSON, so the failure comes from the unknown component type and not from parsing.
    WriteText(assets / "scenes/b.json", R"({"objects": [{"id": "b", "components": [{"type": "Nope"}]}]})");
    LogCapture log;
    SceneManager::LoadScene(1);
    Step();
    EXPECT_NE(world().Find("A"), nullptr);
    // An assertion that ends the test here, since the next check reads the first line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("unknown component type 'Nope'"), std::string::npos);
}

}  // namespace
}  // namespace whittle::test
