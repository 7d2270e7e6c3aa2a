#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "carving/CarvingController.h"
#include "carving/PaintingController.h"
#include "cutting/BendingController.h"
#include "cutting/KnifeController.h"
#include "flow/Manager.h"
#include "grating/GraterController.h"
#include "platform/core/Input.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ProgressionAnalytics.h"
#include "support/OpenSceneAlone.h"
#include "support/TestWorld.h"
#include "turning/BrushController.h"
#include "turning/MeshDeformer.h"

namespace whittle::test {
namespace {

// A script of tests/fixtures/firsttime/ (tools/level/firsttime.py writes them from what the screen
// shows), played from the moment its station's level part begins, as a player who reacts to it.
class ReactiveFeed {
public:
    void Play(const std::string& script, double from) {
        std::ifstream in(std::string(WHITTLE_TEST_FIXTURES) + "/firsttime/" + script + ".json");
        events_ = nlohmann::json::parse(in);
        from_ = from;
        next_ = 0;
    }
    // The station is done: the player stops there and lifts a finger still down.
    void Stop() {
        next_ = events_.size();
        if (Input::held()) Input::Queue({PointerAction::Up, Input::position()});
    }
    void Feed() {
        for (; next_ < events_.size() && from_ + events_[next_]["t"].get<double>() <= Time::time() + Time::kTolerance;
             ++next_) {
            const auto& e = events_[next_];
            for (auto [key, action] :
                 {std::pair{"down", PointerAction::Down}, {"move", PointerAction::Move}, {"up", PointerAction::Up}})
                if (e.contains(key))
                    Input::Queue({action, vec2(e[key][0].get<float>(), e[key][1].get<float>()) * scale});
        }
    }

    float scale = 1;  // the script's pixels are the 540x960 window's; a screen this many times larger

private:
    nlohmann::json events_ = nlohmann::json::array();
    double from_ = 0;
    size_t next_ = 0;
};

struct Played {
    double started = -1;  // game time at which the station's level part began
    double ended = -1;    // game time at which it asked to end; -1 if it never did
    double took() const { return ended - started; }
};

constexpr double kStationLimit = 60;
constexpr double kLevelLimit = 300;

class FirstTimePlayer : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        world().SetInputFeed([this] { feed.Feed(); });
    }
    void TearDown() override {
        MeshDeformer::ResetStatics();
        TestWorld::TearDown();
    }

    // "level" is level 1 from launch; any other name a practice scene.
    void Open(const std::string& scene) {
        if (scene == "level") {
            SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
            SceneManager::LoadSceneNow(0);
        } else {
            OpenSceneAlone("scenes/practice/" + scene + ".json");
        }
    }

    static Manager* Sequencer() { return Manager::singleton.alive() ? Manager::singleton.get() : nullptr; }

    // Steps until level part `part` begins, plays `script` from then (none: the player keeps their hands
    // off) and steps until the part asks to end or `limit` seconds have passed since it began.
    Played PlayPart(int part, const std::string& script, double limit = kStationLimit,
                    const std::function<void()>& everyFrame = {}) {
        Played played;
        for (double giveUp = Time::time() + 3 * kStationLimit; Time::time() < giveUp;) {
            Step();
            Manager* manager = Sequencer();
            bool ours = manager && manager->activatedPart() == part;
            if (played.started < 0 && ours && !manager->partEnding()) {
                played.started = manager->activatedAt();
                giveUp = played.started + limit;
                if (!script.empty()) feed.Play(script, played.started);
            }
            if (played.started < 0) continue;
            if (everyFrame) everyFrame();
            if (ours && manager->partEnding()) {
                played.ended = Time::time();
                feed.Stop();  // the station is done: the player stops there
                break;
            }
        }
        return played;
    }

    static bool LevelCompleted() {
        for (const auto& e : ProgressionAnalytics::events())
            if (e.status == ProgressionStatus::Complete && e.text == "Level 1") return true;
        return false;
    }

    ReactiveFeed feed;
};

// Where each station is played on its own: its scene and its level part there. The farewell follows the
// knife's practice part, which ends by itself.
struct Station {
    const char* script;  // the script's name, before "_<hand>"
    const char* scene;
    int part;
};

// Every one of them waits for the player; the knife, which does not, is played below.
const Station kStations[] = {
    {"arrival", "level", 0},          {"lathe", "lathe", 0}, {"slicing", "slicing", 0},     {"grater", "grater", 0},
    {"grater_downward", "grater", 0}, {"table", "table", 0}, {"finishing", "finishing", 0}, {"farewell", "knife", 1},
};
const char* const kHands[] = {"slow", "medium", "fast"};

struct StationAndHand {
    Station station;
    const char* hand;
};

void PrintTo(const Station& s, std::ostream* out) { *out << s.script; }
void PrintTo(const StationAndHand& s, std::ostream* out) {
    *out << s.station.script << " by the " << s.hand << " hand";
}

std::vector<StationAndHand> EveryStationAndHand() {
    std::vector<StationAndHand> all;
    for (const Station& s : kStations)
        for (const char* hand : kHands) all.push_back({s, hand});
    return all;
}

class FirstTimeStation : public FirstTimePlayer, public ::testing::WithParamInterface<StationAndHand> {};

TEST_P(FirstTimeStation, FinishesWithinAMinuteFromWhatTheScreenShows) {
    const auto& [station, hand] = GetParam();
    Open(station.scene);
    Played played = PlayPart(station.part, std::string(station.script) + "_" + hand);
    ASSERT_GE(played.started, 0) << "the station's part began";
    ASSERT_GE(played.ended, 0) << station.script << " by the " << hand << " hand did not end within a minute";
    EXPECT_LE(played.took(), kStationLimit);
    if (std::string(station.script) == "finishing") {
        auto eyes = world().FindComponents<CarvingController>();
        EXPECT_EQ(eyes.size(), 2u);
        for (CarvingController* eye : eyes) EXPECT_TRUE(eye->done) << "every marked eye was carved before done";
    }
    RecordProperty("game_seconds", std::to_string(played.took()));
    std::cout << "[first time] " << station.script << " " << hand << ": " << played.took() << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Hands, FirstTimeStation, ::testing::ValuesIn(EveryStationAndHand()), [](const auto& info) {
    return std::string(info.param.station.script) + "_" + info.param.hand;
});

class UntouchedStation : public FirstTimePlayer, public ::testing::WithParamInterface<Station> {};

TEST_P(UntouchedStation, DoesNotEndInAMinuteWithoutThePlayer) {
    const Station& station = GetParam();
    Open(station.scene);
    Played played = PlayPart(station.part, "");
    ASSERT_GE(played.started, 0);
    EXPECT_LT(played.ended, 0) << station.script << " ended by itself after " << played.took() << " s";
}

std::vector<Station> WaitingStations() {
    std::vector<Station> waiting;
    for (const Station& s : kStations)
        if (std::string(s.script) != "grater_downward") waiting.push_back(s);  // the grater is there already
    return waiting;
}

INSTANTIATE_TEST_SUITE_P(Stations, UntouchedStation, ::testing::ValuesIn(WaitingStations()),
                         [](const auto& info) { return std::string(info.param.script); });

// The table's pieces land where the finger lets them go on a phone of twice the pixels and in a small
// landscape window too, each script written from that size's own screen.
struct WindowSize {
    int width, height;
    const char* script;
};

class FirstTimeTable : public FirstTimePlayer,
                       public ::testing::WithParamInterface<std::tuple<WindowSize, const char*>> {};

TEST_P(FirstTimeTable, EveryPieceDropsOnItsGlowingPlace) {
    const auto& [size, hand] = GetParam();
    Screen::SetSize(size.width, size.height);
    Open("table");
    Played played = PlayPart(0, std::string(size.script) + "_" + hand);
    ASSERT_GE(played.ended, 0) << "the table did not take both pieces at " << size.width << "x" << size.height;
    EXPECT_LE(played.took(), kStationLimit);
    std::cout << "[first time] " << size.script << " " << hand << ": " << played.took() << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstTimeTable,
                         ::testing::Combine(::testing::Values(WindowSize{1080, 1920, "table_1080x1920"},
                                                              WindowSize{800, 600, "table_800x600"}),
                                            ::testing::ValuesIn(kHands)),
                         [](const auto& info) {
                             const WindowSize& size = std::get<0>(info.param);
                             return std::to_string(size.width) + "x" + std::to_string(size.height) + "_" +
                                    std::get<1>(info.param);
                         });

// The knife ends by itself, so its scripts show instead that the knife's height follows the finger:
// above the press point it climbs, below it sinks, every frame.
class FirstTimeKnife : public FirstTimePlayer, public ::testing::WithParamInterface<const char*> {};

TEST_P(FirstTimeKnife, TheKnifesHeightFollowsTheDrags) {
    Open("knife");
    KnifeController* knife = nullptr;
    float before = 0;
    int climbing = 0, sinking = 0, against = 0;
    Played played = PlayPart(0, std::string("knife_") + GetParam(), kStationLimit, [&] {
        if (!knife) {
            auto found = world().FindComponents<KnifeController>();
            if (found.empty()) return;
            knife = found.front();
            before = knife->transform().position().y;
            return;
        }
        const float now = knife->transform().position().y;
        const float lift = Input::held() ? Input::position().y - knife->mouseFirstPosition.y : 0;
        if (lift > 20) now > before ? ++climbing : ++against;
        if (lift < -20) now < before ? ++sinking : ++against;
        before = now;
    });
    ASSERT_GE(played.ended, 0);
    EXPECT_LE(played.took(), kStationLimit);
    std::cout << "[first time] knife " << GetParam() << ": " << played.took() << " s\n";
    EXPECT_GT(climbing, 20);
    EXPECT_GT(sinking, 20);
    EXPECT_EQ(against, 0);
}

// Steered fully up and then fully down, the knife still meets its end volume.
TEST_P(FirstTimeKnife, SteeredFullyUpThenFullyDownItStillEndsThePart) {
    Open("knife");
    float highest = -1e9f, lowest = 1e9f;
    Played played = PlayPart(0, std::string("knife_limits_") + GetParam(), kStationLimit, [&] {
        for (KnifeController* knife : world().FindComponents<KnifeController>()) {
            highest = std::max(highest, knife->transform().position().y);
            lowest = std::min(lowest, knife->transform().position().y);
        }
    });
    ASSERT_GE(played.ended, 0) << "the knife never reached its end volume";
    EXPECT_LE(played.took(), kStationLimit);
    EXPECT_GT(highest - lowest, 1.0f) << "the knife went far up and far down";
}

INSTANTIATE_TEST_SUITE_P(Hands, FirstTimeKnife, ::testing::ValuesIn(kHands),
                         [](const auto& info) { return std::string(info.param); });

// On a phone of twice the pixels each script is played at twice the coordinates: the finger moves as
// far across the drawn piece as in the 540x960 window, so every tool moves the same way there, frame by
// frame, and the station ends on the same frame.
class DensePhoneStation : public FirstTimePlayer, public ::testing::WithParamInterface<Station> {
protected:
    struct Run {
        Played played;
        std::vector<float> tools;  // every frame: where the pointer-driven tools are
    };

    Run PlayOn(int scale) {
        const Station& station = GetParam();
        Screen::SetSize(540 * scale, 960 * scale);
        feed.scale = static_cast<float>(scale);
        Open(station.scene);
        Run run;
        run.played = PlayPart(station.part, std::string(station.script) + "_medium", kStationLimit, [&] {
            auto add = [&](const vec3& v) { run.tools.insert(run.tools.end(), {v.x, v.y, v.z}); };
            for (BrushController* brush : world().FindComponents<BrushController>()) add(brush->transform().position());
            for (KnifeController* knife : world().FindComponents<KnifeController>()) add(knife->transform().position());
            for (GraterController* grater : world().FindComponents<GraterController>())
                add(grater->fruit->transform().position());
            for (BendingController* segment : world().FindComponents<BendingController>())
                run.tools.push_back(segment->pos);
            for (CarvingController* eye : world().FindComponents<CarvingController>())
                run.tools.push_back(eye->progress());
            for (PaintingController* painter : world().FindComponents<PaintingController>()) {
                const quat turn = painter->pivot->transform().rotation();
                run.tools.insert(run.tools.end(), {turn.x, turn.y, turn.z, turn.w});
            }
        });
        return run;
    }
};

TEST_P(DensePhoneStation, TwiceThePixelsAndTwiceTheMovementPlayAsTheWindow) {
    const Run window = PlayOn(1);
    TearDown();
    SetUp();
    const Run phone = PlayOn(2);
    ASSERT_GE(window.played.ended, 0) << GetParam().script << " ended in the window";
    EXPECT_EQ(phone.played.ended, window.played.ended) << "the station ends on the same frame";
    ASSERT_FALSE(window.tools.empty());
    ASSERT_EQ(phone.tools.size(), window.tools.size());
    size_t differ = 0;
    for (size_t i = 0; i < window.tools.size(); ++i)
        if (std::abs(phone.tools[i] - window.tools[i]) > 1e-4f * (1 + std::abs(window.tools[i]))) ++differ;
    EXPECT_EQ(differ, 0u) << "of " << window.tools.size() << " tool coordinates";
}

const Station kDensePhoneStations[] = {
    {"lathe", "lathe", 0},   {"knife", "knife", 0},         {"slicing", "slicing", 0},
    {"grater", "grater", 0}, {"finishing", "finishing", 0},
};

INSTANTIATE_TEST_SUITE_P(Stations, DensePhoneStation, ::testing::ValuesIn(kDensePhoneStations),
                         [](const auto& info) { return std::string(info.param.script); });

// Level 1 from launch, each station played by its first-time script as it comes up, the table's ten
// pieces each released over its glowing place.
TEST_F(FirstTimePlayer, AWholeLevelPlayedFromTheScreenCompletesWithinFiveMinutes) {
    Open("level");
    const std::vector<std::string> road = {"arrival", "lathe",       "knife",     "slicing",
                                           "grater",  "table_level", "finishing", "farewell"};
    const std::vector<const char*> hands = {"medium", "slow", "fast", "medium", "fast", "medium", "slow", "fast"};
    for (size_t part = 0; part < road.size(); ++part) {
        SCOPED_TRACE(road[part]);
        Played played = PlayPart(int(part), road[part] + "_" + hands[part]);
        ASSERT_GE(played.ended, 0) << road[part] << " did not end within a minute";
        std::cout << "[first time] level: " << road[part] << " " << hands[part] << " ended at " << played.ended
                  << " s, " << played.took() << " s after it began\n";
    }
    for (int frame = 0; frame < 10 && !LevelCompleted(); ++frame) Step();
    EXPECT_TRUE(LevelCompleted());
    EXPECT_LE(Time::time(), kLevelLimit);
}

}  // namespace
}  // namespace whittle::test
