/*
 * Checks the built-in player, which feeds scripted pointer events into a level through the world's
 * input feed. Event times count from the activation of the script's part, so the tests first wait
 * for that activation or read its time from the Manager. The remaining cases end parts by hand
 * with NextPart, or let one run on, to check released drags, stall reports and the count of
 * completed levels.
 */
#include <gtest/gtest.h>

#include <optional>

#include "flow/AutoplayScript.h"
#include "flow/Autoplayer.h"
#include "flow/Manager.h"
#include "flow/PartManager.h"
#include "platform/core/Input.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// The flow fixture's level of three parts, played by the built-in player from a script on part 0.
class AutoplayerTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Paths::SetAssetDir(std::filesystem::path(WHITTLE_TEST_FIXTURES) / "flow");
        SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
        world().SetInputFeed([this] { player.Feed(); });
        SceneManager::LoadSceneNow(0);
        // Loading starts at scene 0, which passes on to the level at build index 1 after a short
        // wait; the extra frame lets that change happen.
        StepSeconds(0.1 + kFrame);
        ASSERT_EQ(SceneManager::activeSceneBuildIndex(), 1);
    }
    // Attaches a script to part 0, which must already be in the loaded level. An empty event list
    // is allowed and leaves the player with nothing to press.
    AutoplayScript& Script(std::vector<TimedPointerEvent> events, double length) {
        auto& script = Make("Autoplay part 0").Add<AutoplayScript>();
        script.part = world().Find("Part 0")->Get<PartManager>();
        script.station = "practice";
        script.length = length;
        script.events = std::move(events);
        return script;
    }
    void StepUntilActivated() {
        for (int f = 0; f < 200 && Manager::singleton->activatedPart() < 0; ++f) Step();
        ASSERT_EQ(Manager::singleton->activatedPart(), 0);
    }

    Autoplayer player;
};

TEST_F(AutoplayerTest, PressesAndReleasesComeAtThePartsActivationPlusTheirTime) {
    Script({{0.5, {PointerAction::Down, {10, 10}}}, {0.75, {PointerAction::Up, {10, 10}}}}, 1);
    std::optional<double> pressed, released;
    for (int f = 0; f < 300; ++f) {
        Step();
        if (Input::rawPressed()) pressed = Time::time();
        if (Input::rawReleased()) released = Time::time();
    }
    double activated = Manager::singleton->activatedAt();
    ASSERT_TRUE(pressed && released);
    // An event comes in the first frame at or after its time, so it may be late by less than one
    // frame. The 0.001 absorbs rounding.
    EXPECT_GE(*pressed, activated + 0.5 - 0.001);
    EXPECT_LT(*pressed, activated + 0.5 + kFrame - 0.001);
    EXPECT_GE(*released, activated + 0.75 - 0.001);
    EXPECT_LT(*released, activated + 0.75 + kFrame - 0.001);
}

TEST_F(AutoplayerTest, ADragStillHeldWhenItsPartEndsIsReleased) {
    Script({{0.2, {PointerAction::Down, {10, 10}}}, {5, {PointerAction::Up, {10, 10}}}}, 6);
    StepUntilActivated();
    StepSeconds(0.5);
    ASSERT_TRUE(Input::rawHeld());
    Manager::singleton->NextPart();
    Step();
    EXPECT_TRUE(Input::rawReleased());
    // Six seconds go past the release scripted at 5, so any event left over from the ended part
    // would have come by now.
    StepSeconds(6);
    EXPECT_FALSE(Input::rawHeld()) << "the rest of the ended part's events are dropped";
}

TEST_F(AutoplayerTest, APartThatDoesNotEndIsNamedOnlyOnceTwiceItsLengthAndHalfAMinuteHavePassed) {
    Script({}, 5);
    StepUntilActivated();
    double activated = Manager::singleton->activatedAt();
    // The limit is 2 * 5 + 30 = 40 seconds. The loop stops before the frame that would pass it,
    // and 1e-6 keeps rounding from ending it one frame early.
    while (Time::time() + kFrame <= activated + 40 + 1e-6) {
        Step();
        ASSERT_EQ(player.Stalled(), "") << "at " << Time::time();
    }
    Step();
    EXPECT_EQ(player.Stalled(), "level 1, part 0 (practice) has not ended within 40.0 s of game time");
}

TEST_F(AutoplayerTest, ALevelCountsAsCompletedWhenItsLastPartEnds) {
    Script({}, 1);
    StepUntilActivated();
    for (int part = 0; part < 3; ++part) {
        EXPECT_EQ(player.levelsCompleted(), 0);
        Manager::singleton->NextPart();
        // The wait gives the level time to move on to its next part before that part is ended in
        // turn.
        StepSeconds(3.5);
    }
    EXPECT_EQ(player.levelsCompleted(), 1);
    EXPECT_EQ(player.Stalled(), "");
}

}  // namespace
}  // namespace whittle::test
