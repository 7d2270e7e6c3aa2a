/*
 * Lets the Autoplayer play level 1 in process and watches the table from outside. The player feeds
 * the pointer through the world's input feed, and the test notes after each step which inventory
 * panels and drop places it sees. The checks come after the loop, on what was gathered over the
 * whole run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "flow/Autoplayer.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"
#include "table/DropPlaceManager.h"
#include "table/InventoryManager.h"

namespace whittle::test {
namespace {

// Level 1 from the launch, played by the built-in player in process.
class AutoplayStrip : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
        world().SetInputFeed([this] { player.Feed(); });
        SceneManager::LoadSceneNow(0);
    }
    // The feed points here; TearDown ends the world before this member goes.
    Autoplayer player;
};

// Every station hands its pieces over, and every piece of the strip ends on the plate.
TEST_F(AutoplayStrip, TheStripReceivesEverySlotAndThePlateTakesEveryPiece) {
    std::set<int> shown;
    size_t places = 0, mostDropped = 0;
    // At most 150 s of game time, 9000 frames; the first completed level ends the loop sooner.
    for (int f = 0; f < FramesFor(150) && player.levelsCompleted() == 0; ++f) {
        Step();
        ASSERT_EQ(player.Stalled(), "");
        if (!InventoryManager::singleton.alive()) continue;
        const auto& panels = InventoryManager::singleton->panels;
        for (size_t i = 0; i < panels.size(); ++i)
            if (panels[i].alive() && panels[i]->activeSelf()) shown.insert(static_cast<int>(i));
        std::vector<DropPlaceManager*> dropPlaces;  // of the variant in play
        // The search also returns places on inactive objects, hence the filter.
        for (DropPlaceManager* p : world().FindComponents<DropPlaceManager>())
            if (p->object().activeInHierarchy()) dropPlaces.push_back(p);
        places = std::max(places, dropPlaces.size());
        // Keeps the highest count of any frame, so places that later go away do not lower it. The
        // type is named because count_if returns a signed number.
        mostDropped = std::max<size_t>(
            mostDropped, std::count_if(dropPlaces.begin(), dropPlaces.end(), [](auto* p) { return p->dropped; }));
    }
    EXPECT_EQ(player.levelsCompleted(), 1);
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(places, 10u);
    EXPECT_EQ(mostDropped, places);
}

}  // namespace
}  // namespace whittle::test
