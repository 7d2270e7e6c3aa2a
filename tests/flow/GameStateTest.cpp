/*
 * Tests what happens around a level: the next and reset buttons, the win and fail panels, the
 * events of the game state, and the launch component that resumes the stored level. The buttons
 * and the launch component work through the CurrentLevel setting and the active scene index, so
 * tests set one and read both. Settings, the scene build and the game state are static, which is
 * why cases that run in a loop clear or replace them before each round.
 */
#include <limits>

#include "flow/BaseController.h"
#include "flow/DataManager.h"
#include "flow/GameManager.h"
#include "flow/StartFromLastLevel.h"
#include "flow/UIManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Advertising.h"
#include "platform/settings/Settings.h"
#include "support/FlowRecord.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

class GameState : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Paths::SetAssetDir(std::filesystem::path(WHITTLE_TEST_FIXTURES) / "flow");
        UseScenes(5);
    }
    // A build of `count` scenes, all of them the empty fixture scene.
    void UseScenes(int count) {
        BuildList build;
        build.scenes.assign(count, "scenes/empty.json");
        SceneManager::UseBuild(build);
    }
    // Builds both panels hidden and wires the buttons, then steps once so the manager has started
    // before a test presses anything. Each call points win, fail, next and reset at the new
    // objects.
    UIManager& MakeUI() {
        Object& ui = Make("ui");
        win = &Make("win");
        fail = &Make("fail");
        win->SetActive(false);
        fail->SetActive(false);
        next = &Make("next").Add<Button>();
        reset = &Make("reset").Add<Button>();
        auto& m = ui.Add<UIManager>();
        m.winPanel = *win;
        m.failPanel = *fail;
        m.nextBtn = next;
        m.resetBtn = reset;
        Step();
        return m;
    }
    Object *win = nullptr, *fail = nullptr;
    Button *next = nullptr, *reset = nullptr;
};

TEST_F(GameState, TheNextButtonSkipsTheLaunchSceneAndWrapsAround) {
    struct Case {
        int scenes;
        std::optional<int> stored;
        int expected;
    };
    // The expected values fit the stored index plus one, modulo the scene count, with a result
    // below 1 becoming 1 and a missing value counting as 1. With 4 scenes, 3 gives 4 mod 4 = 0 and
    // so 1. The largest int gives 2147483648, which is 3 mod 5 and 0 mod 4, so the sum must not
    // overflow. From -2 comes -1, and so 1 again.
    for (Case c : {Case{4, 3, 1}, Case{4, std::nullopt, 2}, Case{4, 1, 2}, Case{2, 1, 1}, Case{2, std::nullopt, 1},
                   Case{2, 0, 1}, Case{5, std::numeric_limits<int>::max(), 3},
                   Case{4, std::numeric_limits<int>::max(), 1}, Case{4, -2, 1}}) {
        UseScenes(c.scenes);
        Settings::DeleteAll();
        if (c.stored) Settings::SetInt("CurrentLevel", *c.stored);
        MakeUI();
        next->onClick.Invoke();
        Step();
        EXPECT_EQ(Settings::GetInt("CurrentLevel"), c.expected) << c.scenes << " scenes";
        EXPECT_EQ(SceneManager::activeSceneBuildIndex(), c.expected) << c.scenes << " scenes";
    }
}

TEST_F(GameState, TheResetButtonReloadsTheSceneAndLeavesTheStoredIndex) {
    SceneManager::LoadSceneNow(3);
    // The stored index differs from the open scene, which tells a reload of the open scene from a
    // load of the stored one.
    Settings::SetInt("CurrentLevel", 2);
    MakeUI();
    // The index reads 3 whether or not the scene was loaded again. That this object from the old
    // copy is gone proves the reload.
    Ref<Object> marker = world().Find("Empty scene");
    reset->onClick.Invoke();
    Step();
    EXPECT_FALSE(marker.alive());
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 3);
    EXPECT_EQ(Settings::GetInt("CurrentLevel"), 2);
}

TEST_F(GameState, TheResetButtonReloadsASceneOpenedAlone) {
    Make("data").Add<DataManager>();
    DataManager::singleton->PlayAlone("scenes/empty.json");
    // A scene loaded from its file is not opened through an index in the build, so the reset has
    // to find it another way.
    SceneManager::LoadSceneFileNow("scenes/empty.json");
    MakeUI();
    Ref<Object> marker = world().Find("Empty scene");
    reset->onClick.Invoke();
    Step();
    EXPECT_FALSE(marker.alive());
    EXPECT_NE(world().Find("Empty scene"), nullptr);
}

TEST_F(GameState, WinThenFailShowsBothPanelsAndFinishesTwice) {
    MakeUI();
    auto& gm = Make("gm").Add<GameManager>();
    int finishes = 0;
    bool panelShownFirst = false;
    GameManager::OnLevelFinish.Subscribe([&] {
        ++finishes;
        // Runs during the finish event, so it records whether the panel was already on when
        // listeners were told. The later failure leaves the win panel on and the value stays true.
        panelShownFirst = win->activeSelf();
    });
    gm.GameWinFunction();
    gm.GameFailFunction();
    EXPECT_TRUE(win->activeSelf());
    EXPECT_TRUE(fail->activeSelf());
    EXPECT_EQ(finishes, 2);
    EXPECT_TRUE(panelShownFirst);
    EXPECT_EQ(GameManager::state(), GameManager::State::Finished);
}

TEST_F(GameState, StartedRaisesOnlyWithListenersAndANewGameManagerPausesQuietly) {
    GameManager::SetState(GameManager::State::Started);  // no listeners: nothing to raise
    int starts = 0, finishes = 0;
    GameManager::OnLevelStart.Subscribe([&] { ++starts; });
    GameManager::OnLevelFinish.Subscribe([&] { ++finishes; });
    GameManager::SetState(GameManager::State::Started);
    EXPECT_EQ(starts, 1);
    Make("gm").Add<GameManager>();
    EXPECT_EQ(GameManager::state(), GameManager::State::Paused);
    // The one start counted earlier is still the total, so the change to Paused raised neither
    // event.
    EXPECT_EQ(starts + finishes, 1);
    EXPECT_FALSE(PublisherAnalytics::debugPanelVisible());
}

TEST_F(GameState, TheFirstGameManagerStaysTheInstance) {
    auto& first = Make("a").Add<GameManager>();
    auto& second = Make("b").Add<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), &first);
    // The later manager is not removed; it just does not become the instance.
    EXPECT_TRUE(Ref<GameManager>(second).alive());
}

TEST_F(GameState, StartFromLastLevelStoresOneAndLoadsTheStoredIndexAfter3Point2Seconds) {
    struct Case {
        std::optional<int> stored;
        int expected;
    };
    for (Case c : {Case{std::nullopt, 1}, Case{4, 4}}) {
        // Returns the active index to -1, which the check before the delayed load relies on in the
        // second round.
        SceneManager::Reset();
        UseScenes(5);
        Settings::DeleteAll();
        if (c.stored) Settings::SetInt("CurrentLevel", *c.stored);
        Make("launch").Add<StartFromLastLevel>();
        Step();
        EXPECT_EQ(Settings::GetInt("CurrentLevel"), c.expected);
        // One step has already run, so this brings the count to the full 3.2 seconds with no scene
        // loaded yet; the next frame loads it.
        Step(FramesFor(3.2) - 1);
        EXPECT_EQ(SceneManager::activeSceneBuildIndex(), -1);
        Step();
        EXPECT_EQ(SceneManager::activeSceneBuildIndex(), c.expected);
    }
    EXPECT_TRUE(Advertising::initialized());
}

// The smallest concrete controller, with empty switches, so EndCheck can be tested without a
// world.
class Share : public BaseController {
public:
    void Enable() override {}
    void Disable() override {}
};

TEST(BaseController, EndCheckIsTrueAboveNinetyPercent) {
    Share s;
    // The limit is exclusive: a share of 0.9 is not yet the end, while 0.91 is.
    for (auto [complete, expected] : {std::pair{0.9f, false}, std::pair{0.91f, true}, std::pair{1.0f, true}}) {
        s.complete = complete;
        EXPECT_EQ(s.EndCheck(), expected) << complete;
    }
}

}  // namespace
}  // namespace whittle::test
