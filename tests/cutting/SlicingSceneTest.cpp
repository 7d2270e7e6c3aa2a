/*
 * Plays a whole practice scene from its input script and checks the order and timing of its
 * ending. The test steps the world until the rest of the carrot sits in its strip slot, and notes
 * when the knife was hidden and when the slot was filled.
 */
#include "cutting/BendingController.h"
#include "cutting/SlicingManager.h"
#include "support/OpenSceneAlone.h"
#include "support/ScriptFeed.h"
#include "support/TestWorld.h"
#include "table/InventoryManager.h"

namespace whittle::test {
namespace {

// The practice scene played with its input script, as `whittle --scene` opens it.
class SlicingScene : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        world().SetInputFeed([this] { feed.Feed(); });
        OpenSceneAlone(kScene);
        station = world().Find("Level part: guided slicing")->Get<SlicingManager>();
    }
    // A piece counts as delivered once it has become a child of its slot's transform, not when it
    // comes near it.
    bool InItsSlot() const {
        const InventoryManager& strip = *InventoryManager::singleton;
        return strip.objects[SlicingManager::kSlot]->transform().parent() ==
               &strip.objectsPosition[SlicingManager::kSlot]->transform();
    }

    static constexpr const char* kScene = "scenes/practice/slicing.json";
    ScriptFeed feed{"practice_slicing.json"};
    SlicingManager* station = nullptr;
};

TEST_F(SlicingScene, ThePlayedRoundsFallAndTheKnifeIsHiddenBeforeTheRestFliesToSlotSeven) {
    double knifeHidden = -1, flies = -1;
    // The limit of 16 seconds of game time ends the loop if the piece never arrives; the
    // assertions below then report what is missing.
    while (Time::time() < 16 && flies < 0) {
        Step();
        // Only a knife hidden after the first controller has been passed counts as the finish.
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
