#include <fstream>

#include <nlohmann/json.hpp>

#include "cutting/BendingController.h"
#include "cutting/SlicingManager.h"
#include "flow/DataManager.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"
#include "table/InventoryManager.h"

namespace whittle::test {
namespace {

// The practice scene played with its input script, as `whittle --scene` opens it.
class SlicingScene : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        std::ifstream in(std::string(WHITTLE_TEST_FIXTURES) + "/practice_slicing.json");
        events = nlohmann::json::parse(in);
        world().SetInputFeed([this] { Feed(); });
        SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
        SceneManager::LoadSceneNow(0);
        DataManager::singleton->PlayAlone(kScene);
        SceneManager::LoadSceneFileNow(kScene);
        station = world().Find("Level part: guided slicing")->Get<SlicingManager>();
    }
    void Feed() {
        for (; next < events.size() && events[next]["t"].get<double>() <= Time::time() + Time::kTolerance; ++next) {
            const auto& e = events[next];
            for (auto [key, action] : {std::pair{"down", PointerAction::Down}, {"move", PointerAction::Move},
                                       {"up", PointerAction::Up}})
                if (e.contains(key)) Input::Queue({action, {e[key][0].get<float>(), e[key][1].get<float>()}});
        }
    }
    bool InItsSlot() const {
        const InventoryManager& strip = *InventoryManager::singleton;
        return strip.objects[SlicingManager::kSlot]->transform().parent() ==
               &strip.objectsPosition[SlicingManager::kSlot]->transform();
    }

    static constexpr const char* kScene = "scenes/practice/slicing.json";
    nlohmann::json events;
    size_t next = 0;
    SlicingManager* station = nullptr;
};

TEST_F(SlicingScene, ThePlayedRoundsFallAndTheKnifeIsHiddenBeforeTheRestFliesToSlotSeven) {
    double knifeHidden = -1, flies = -1;
    while (Time::time() < 16 && flies < 0) {
        Step();
        if (knifeHidden < 0 && !station->knife->activeSelf() && station->controlleri > 0) knifeHidden = Time::time();
        if (flies < 0 && InItsSlot()) flies = Time::time();
    }
    ASSERT_GT(knifeHidden, 0) << "the finishing sequence ran";
    ASSERT_GT(flies, 0) << "the rest of the carrot reached the strip";
    EXPECT_NEAR(flies - knifeHidden, 1.5, 2 * kFrame) << "a second of falling, then half a second of the strip's own";
    EXPECT_EQ(station->controlleri, static_cast<int>(station->controllers.size()));
    for (const auto& controller : station->controllers) EXPECT_TRUE(controller->ended());
}

}  // namespace
}  // namespace whittle::test
