/*
 * Plays the grater practice scene from a recorded pointer script and times what happens. SetUp
 * turns the script into timed events, and the input feed queues each one when game time reaches
 * it. The test watches the rig from outside, noting when its grating count rises and when it is
 * switched off.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "grating/GraterManager.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// The practice scene played headless by its own input script, as the runner feeds it.
class GraterPractice : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        std::ifstream in(std::string(WHITTLE_TEST_FIXTURES) + "/practice_grater.json");
        for (const auto& e : nlohmann::json::parse(in)) {
            // An entry has a time "t" and one of "down", "up" or "move" with an x, y pair;
            // whatever is neither down nor up is read as a move.
            PointerAction action = e.contains("down") ? PointerAction::Down
                                   : e.contains("up") ? PointerAction::Up
                                                      : PointerAction::Move;
            const auto& at = e.contains("down") ? e["down"] : e.contains("up") ? e["up"] : e["move"];
            script.push_back({e["t"].get<double>(), {action, vec2(at[0].get<float>(), at[1].get<float>())}});
        }
        world().SetInputFeed([this] {
            // Queues all events that are due, so several can fall in one frame. The tolerance
            // keeps an event from slipping a frame when the summed time lands just below its mark.
            while (next < script.size() && Time::time() >= script[next].first - Time::kTolerance)
                Input::Queue(script[next++].second);
        });
        SceneManager::LoadSceneFileNow("scenes/practice/grater.json");
    }
    std::vector<std::pair<double, PointerEvent>> script;
    size_t next = 0;
};

TEST_F(GraterPractice, TheScriptGratesThreeTimesAndThePartEndsOneAndAHalfSecondsAfterTheThird) {
    Object* rig = nullptr;
    std::vector<double> gratings;
    double ended = -1;
    int seen = 0;
    for (int frame = 0; frame < FramesFor(8) && ended < 0; ++frame) {
        Step();
        if (!rig) rig = world().Find("Grater rig");
        // An absent or inactive rig means the part has not begun while no grating is recorded, and
        // that it has ended afterwards.
        if (!rig || !rig->activeSelf()) {
            if (!gratings.empty()) ended = Time::time();
            continue;
        }
        auto* grater = rig->GetInChildren<GraterManager>();
        // Catches up with the counter, giving one time per grating even if it rose by more than
        // one in a frame.
        for (; seen < grater->objecti; ++seen) gratings.push_back(Time::time());
    }
    ASSERT_EQ(gratings.size(), 3u);
    EXPECT_NEAR(ended - gratings[2], GraterManager::kEndDelay, 1.5 * kFrame);
    EXPECT_FALSE(world().Find("Beet, whole")->activeSelf());
    EXPECT_TRUE(world().Find("Beet juice")->activeSelf()) << "the beet's bottom wet the teeth";
    int jumped = 0;
    for (Object* root : world().roots()) jumped += root->name == "Pumpkin seed";
    EXPECT_GT(jumped, 0) << "the passing beet knocked seeds up";
}

}  // namespace
}  // namespace whittle::test
