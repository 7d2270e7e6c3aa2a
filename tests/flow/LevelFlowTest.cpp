#include <algorithm>
#include <limits>

#include "flow/DataManager.h"
#include "flow/Manager.h"
#include "flow/ProgressFinish.h"
#include "flow/ProgressManager.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/Settings.h"
#include "support/FlowRecord.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

using Road = std::vector<std::string>;

// The launch scene with DataManager and a level of three parts: waits 0.5 and 2 seconds, the
// second viewpoint orthographic.
class LevelFlow : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Paths::SetAssetDir(std::filesystem::path(WHITTLE_TEST_FIXTURES) / "flow");
        SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
    }
    void Launch() {
        SceneManager::LoadSceneNow(0);
        Step();
    }
    // Launch, then step until the level scene's first part has been activated.
    void LaunchIntoLevel() {
        Launch();
        StepSeconds(0.1 + 1.2 + 2 * kFrame);
        ASSERT_EQ(SceneManager::activeSceneBuildIndex(), 1);
    }
    Object& Find(const std::string& name) { return *world().Find(name); }
    bool Shown(const std::string& name) { return world().Find(name)->activeSelf(); }
};

TEST_F(LevelFlow, FirstLaunchCountsLevelOneAndLoadsTheLevelAfterATenthOfASecond) {
    Launch();
    EXPECT_EQ(Settings::GetInt("Level"), 1);
    EXPECT_EQ(ProgressionRoad(), (Road{"Start Level 1"}));
    EXPECT_EQ(PublisherRoad(), (Road{"game_start", "level_start 1/0"}));
    Step(FramesFor(0.1) - 1);
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 0);
    Step();
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 1);
}

TEST_F(LevelFlow, SecondLaunchReportsTheLevelOfTheLastRunAsComplete) {
    Settings::SetInt("Level", 1);
    Launch();
    EXPECT_EQ(Settings::GetInt("Level"), 2);
    EXPECT_EQ(ProgressionRoad(), (Road{"Complete Level 1 Part 6 = 0", "Complete Level 1 = 0", "Start Level 2"}));
    EXPECT_EQ(PublisherRoad(), (Road{"game_start", "level_complete 1/6 type 6", "level_start 2/0"}));
}

TEST_F(LevelFlow, TheLevelCountStopsAtTheLargestStoredIntegerAndNeverWraps) {
    Settings::SetInt("Level", std::numeric_limits<int>::max());
    Launch();
    EXPECT_EQ(Settings::GetInt("Level"), std::numeric_limits<int>::max());
    EXPECT_EQ(ProgressionRoad().back(), "Start Level 2147483647");
    EXPECT_EQ(PublisherRoad().back(), "level_start 2147483647/0");
}

TEST_F(LevelFlow, ATransitionReportsItsScoreInTenthsOfSeconds) {
    Settings::SetInt("Level", 2);
    Launch();
    StepSeconds(7.25 - kFrame);  // 7.25 s of game time since launch, the last part start
    ProgressionAnalytics::Reset();
    PublisherAnalytics::Reset();
    DataManager::singleton->NextPart(1);
    EXPECT_EQ(ProgressionRoad(), (Road{"Complete Level 3 Part 0 = 72", "Start Level 3 Part 1"}));
    EXPECT_EQ(PublisherRoad(), (Road{"level_complete 3/0 type 0", "level_start 3/1 name 1"}));
}

TEST_F(LevelFlow, ALevelOfThreePartsReportsTwoTransitionsAndThenPartSix) {
    LaunchIntoLevel();
    for (int part = 0; part < 3; ++part) {
        Manager::singleton->NextPart();
        StepSeconds(2 + 1.2 + kFrame);
    }
    EXPECT_EQ(Settings::GetInt("Level"), 2);
    Road road = ProgressionRoad();
    Road starts(road.begin(), road.begin() + 5);
    EXPECT_EQ(starts, (Road{"Start Level 1", "Complete Level 1 Part 0 = 18", "Start Level 1 Part 1",
                            "Complete Level 1 Part 1 = 47", "Start Level 1 Part 2"}));
    EXPECT_EQ(road[5].rfind("Complete Level 1 Part 6 = ", 0), 0u) << road[5];
    EXPECT_EQ(road[6].rfind("Complete Level 1 = ", 0), 0u) << road[6];
    EXPECT_EQ(road[7], "Start Level 2");
}

TEST_F(LevelFlow, PartsAreSwitchedOnAfterTheCameraMoveAndOffAfterTheirEnd) {
    Launch();
    StepSeconds(0.1 + kFrame);  // the level scene's first frame has run Manager's Start
    Camera& cam = *Find("Main Camera").Get<Camera>();
    StepSeconds(1.2 - kFrame);
    EXPECT_FALSE(Shown("Station 0"));
    Step();
    EXPECT_TRUE(Shown("Station 0"));
    EXPECT_LT(glm::distance(cam.transform().position(), Find("View 0").transform().position()), 1e-4f);

    Manager::singleton->NextPart();
    EXPECT_FALSE(Shown("Station 0"));
    EXPECT_FALSE(Shown("Done"));
    StepSeconds(0.5 - kFrame);  // waitTimes[0]
    EXPECT_EQ(ProgressionRoad().back(), "Start Level 1");
    Step();
    EXPECT_EQ(ProgressionRoad().back(), "Start Level 1 Part 1");
    // The second viewpoint is orthographic: perspective for the first 0.6 s of the move.
    StepSeconds(0.6 - kFrame);
    EXPECT_FALSE(cam.orthographic);
    Step();
    EXPECT_TRUE(cam.orthographic);
}

TEST_F(LevelFlow, EachPartIsFollowedByItsOwnWait) {
    LaunchIntoLevel();
    for (auto [part, wait] : {std::pair{1, 0.5}, std::pair{2, 2.0}}) {
        Manager::singleton->NextPart();
        std::string started = "Start Level 1 Part " + std::to_string(part);
        StepSeconds(wait - kFrame);
        EXPECT_NE(ProgressionRoad().back(), started);
        Step();
        EXPECT_EQ(ProgressionRoad().back(), started);
        StepSeconds(1.2);  // the camera move and the activation
    }
}

TEST_F(LevelFlow, TheProgressBarMarksStepsAndNeverClears) {
    LaunchIntoLevel();
    ProgressManager& p = *ProgressManager::singleton;
    EXPECT_TRUE(Shown("Bar"));
    EXPECT_FLOAT_EQ(p.bar->fillAmount, 1);  // NormalManager marks step 4
    p.ActivePart(0);
    EXPECT_FLOAT_EQ(p.bar->fillAmount, 0);
    EXPECT_FLOAT_EQ(p.active[0]->fillAmount, 1);
    float done0 = p.done[0]->fillAmount;
    p.ActivePart(3);
    EXPECT_FLOAT_EQ(p.bar->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(p.done[2]->fillAmount, 1);
    EXPECT_FLOAT_EQ(p.active[3]->fillAmount, 1);
    EXPECT_FLOAT_EQ(p.done[0]->fillAmount, done0);
}

TEST_F(LevelFlow, AtTheFarewellEveryMarkerOfTheBarTurnsGreen) {
    LaunchIntoLevel();
    ProgressManager& p = *ProgressManager::singleton;
    p.ActivePart(0);
    Object& farewell = Make("farewell");
    farewell.SetActive(false);
    farewell.Add<ProgressFinish>();
    farewell.SetActive(true);
    EXPECT_FLOAT_EQ(p.bar->fillAmount, 1);
    for (auto& marker : p.done) EXPECT_FLOAT_EQ(marker->fillAmount, 1);
    for (auto& marker : p.active) EXPECT_FLOAT_EQ(marker->fillAmount, 1);
}

TEST_F(LevelFlow, ALevelOfOnePartGoesStraightToTheNextLevel) {
    LaunchIntoLevel();
    Manager& m = *Manager::singleton;
    m.managers.resize(1);
    ProgressionAnalytics::Reset();
    m.NextPart();
    EXPECT_TRUE(Shown("Station 0"));  // the last part is never switched off
    EXPECT_EQ(ProgressionRoad().front().rfind("Complete Level 1 Part 6", 0), 0u);
    StepSeconds(0.1);
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 1);
    EXPECT_EQ(Settings::GetInt("Level"), 2);
}

// Counts the debug lines that say a request was ignored.
struct IgnoredRequests {
    IgnoredRequests() {
        Log::SetSink([this](const std::string& level, const std::string& line) {
            if (level == "debug" && line.find("ignored") != std::string::npos) ++count;
        });
    }
    ~IgnoredRequests() { Log::SetSink({}); }
    int count = 0;
};

TEST_F(LevelFlow, ASecondEndOfTheLastPartDuringTheTransitionCountsNoSecondLevel) {
    LaunchIntoLevel();
    for (int part = 1; part < 3; ++part) {
        Manager::singleton->NextPart();
        StepSeconds(2 + 1.2 + kFrame);
    }
    IgnoredRequests ignored;
    Manager::singleton->NextPart();
    Step(2);  // a double tap: the second press 50 ms later, inside the 0.1 s before the load
    Manager::singleton->NextPart();
    DataManager::singleton->NextLevel();
    StepSeconds(0.1 + kFrame);
    EXPECT_EQ(Settings::GetInt("Level"), 2);
    Road road = ProgressionRoad();
    EXPECT_EQ(std::count(road.begin(), road.end(), "Start Level 2"), 1);
    EXPECT_EQ(std::count(road.begin(), road.end(), "Start Level 3"), 0);
    EXPECT_EQ(ignored.count, 2);
}

TEST_F(LevelFlow, ASecondEndOfAPartDuringItsTransitionIsIgnored) {
    LaunchIntoLevel();
    IgnoredRequests ignored;
    Manager::singleton->NextPart();
    Manager::singleton->NextPart();  // a done button that lists NextPart twice
    StepSeconds(0.5 + 1.2 + kFrame);
    EXPECT_EQ(Manager::singleton->nextLevelForTests(), 2);
    EXPECT_EQ(ProgressionRoad().back(), "Start Level 1 Part 1");
    EXPECT_EQ(ignored.count, 1);
}

// A second request anywhere in a transition, the wait or the camera move to the next part, ends
// nothing: the next part is activated once, alone, and only then may it be ended.
TEST_F(LevelFlow, ARequestDuringTheWaitOrTheApproachIsIgnoredUntilTheNextPartIsActivated) {
    struct Case {
        const char* when;
        double after;  // seconds after the first request
        bool startButton;
    };
    for (Case c : {Case{"during the wait", 0.25, false}, Case{"during the approach", 0.5 + 0.3, false},
                   Case{"just before the activation", 0.5 + 1.2 - kFrame, true}}) {
        SCOPED_TRACE(c.when);
        TearDown();
        SetUp();
        LaunchIntoLevel();
        Manager::singleton->NextPart();
        StepSeconds(c.after);
        IgnoredRequests ignored;
        if (c.startButton) Manager::singleton->StartButton();
        else Manager::singleton->NextPart();
        EXPECT_EQ(ignored.count, 1);
        StepSeconds(0.5 + 1.2 - c.after + kFrame);
        EXPECT_TRUE(Shown("Station 1"));
        EXPECT_FALSE(Shown("Station 0"));
        EXPECT_FALSE(Shown("Station 2"));
        EXPECT_EQ(Manager::singleton->nextLevelForTests(), 2);
        StepSeconds(2 + 1.2);  // nothing else was asked for: part 1 stays
        EXPECT_TRUE(Shown("Station 1"));
        EXPECT_FALSE(Shown("Station 2"));
        EXPECT_EQ(ProgressionRoad().back(), "Start Level 1 Part 1");
        Manager::singleton->NextPart();  // once part 1 has begun, its end is taken
        EXPECT_EQ(ignored.count, 1);
        EXPECT_FALSE(Shown("Station 1"));
    }
}

// Six quick presses of a button wired to NextPart, again and again: the sequencer stays inside
// its level parts and ends the level once.
TEST_F(LevelFlow, QuickPressesNeverRunPastTheLastPart) {
    LaunchIntoLevel();
    Manager* sequencer = Manager::singleton.get();
    for (int frame = 0; frame < 600 && Manager::singleton.get() == sequencer; ++frame) {
        if (frame % 2 == 0) Manager::singleton->NextPart();
        EXPECT_LE(Manager::singleton->nextLevelForTests(), 3);
        Step();
    }
    EXPECT_EQ(Settings::GetInt("Level"), 2);
    Step();                         // the next level's sequencer starts
    Manager::singleton->Active(3);  // past the end: refused, not read out of range
    Manager::singleton->Active(-1);
    EXPECT_EQ(Manager::singleton->nextLevelForTests(), 1);
}

// A level opened alone (`--scene`) gets the launch scene's DataManager, and its end loads it again.
TEST_F(LevelFlow, ALevelOpenedAlonePlaysWithTheLaunchServicesAndReloadsItselfAtItsEnd) {
    SceneManager::LoadSceneNow(0);
    DataManager::singleton->PlayAlone("scenes/level.json");
    SceneManager::LoadSceneFileNow("scenes/level.json");
    Step();
    Manager* first = Manager::singleton.get();
    StepSeconds(0.2);
    EXPECT_EQ(Manager::singleton.get(), first);  // no load of build index 1
    EXPECT_EQ(ProgressionRoad(), (Road{"Start Level 1"}));
    StepSeconds(1.2);
    for (int part = 0; part < 3; ++part) {
        Manager::singleton->NextPart();
        StepSeconds(2 + 1.2 + kFrame);
    }
    EXPECT_EQ(Settings::GetInt("Level"), 2);
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), -1);
    EXPECT_NE(Manager::singleton.get(), first);
    EXPECT_EQ(Manager::singleton->nextLevelForTests(), 1);
}

TEST_F(LevelFlow, ASecondSequencerRemovesItself) {
    LaunchIntoLevel();
    Object& extra = Make("extra");
    extra.Add<Manager>();
    extra.Add<DataManager>();
    EXPECT_EQ(extra.Get<Manager>(), nullptr);
    EXPECT_EQ(extra.Get<DataManager>(), nullptr);
    EXPECT_TRUE(Ref<Object>(extra).alive());
}

}  // namespace
}  // namespace whittle::test
