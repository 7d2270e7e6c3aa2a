#include <fstream>

#include <nlohmann/json.hpp>

#include "flow/ProgressManager.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "support/ScriptFeed.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// Level 1 played from launch with its input script, looked at as each station begins.
class LevelRoad : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        moments = Fixture("play_level1_moments.json");
        world().SetInputFeed([this] { feed.Feed(); });
        SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
        SceneManager::LoadSceneNow(0);
    }
    static nlohmann::json Fixture(const std::string& name) {
        std::ifstream in(std::string(WHITTLE_TEST_FIXTURES) + "/" + name);
        return nlohmann::json::parse(in);
    }
    void StepTo(double t) {
        while (Time::time() + Time::kTolerance < t) Step();
    }

    ScriptFeed feed{"play_level1.json"};
    nlohmann::json moments;
};

// Each station lights its own step of the progress bar: lathe 0, knife 1, guided slicing 2, table 3,
// finishing 4; the bar's fill shows the steps before it as done.
TEST_F(LevelRoad, EachStationMarksItsOwnProgressStep) {
    const std::vector<std::pair<std::string, int>> road = {
        {"lathe", 0}, {"knife", 1}, {"slicing", 2}, {"table", 3}, {"finishing", 4}};
    for (const auto& [station, step] : road) {
        SCOPED_TRACE(station);
        StepTo(moments.at(station).at("start").get<double>() + 0.2);
        const ProgressManager& progress = *ProgressManager::singleton;
        EXPECT_FLOAT_EQ(progress.bar->fillAmount, step * 0.25f);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(progress.active[k]->fillAmount == 1, k <= step) << "step " << k;
    }
}

}  // namespace
}  // namespace whittle::test
