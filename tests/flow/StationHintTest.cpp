/*
 * Practice scenes are opened alone and stepped frame by frame to see when their GestureHint shows.
 * The parameterized test gives no input and measures the time from the station coming on to the
 * hint. The lathe test feeds a script instead and requires the hint to stay hidden until the done
 * button appears.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "flow/GestureHint.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "support/OpenSceneAlone.h"
#include "support/ScriptFeed.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// Each object the hint waits for must be alive and active, its parents included. Being alive is
// tested first, so a dead reference is not followed. A hint with an empty list counts as on.
bool StationOn(const GestureHint& hint) {
    return std::all_of(hint.when.begin(), hint.when.end(),
                       [](const Ref<Object>& o) { return o.alive() && o->activeInHierarchy(); });
}

// Throws both when the object is missing and when it carries no hint, so a renamed object gives a
// clear message instead of a null access.
const GestureHint& HintNamed(World& world, const std::string& name) {
    const Object* found = world.Find(name);
    const GestureHint* hint = found ? found->Get<GestureHint>() : nullptr;
    if (!hint) throw std::runtime_error("no gesture hint named " + name);
    return *hint;
}

struct HintCase {
    const char* scene;
    const char* hint;
};

// The practice scenes as `whittle --scene` opens them, left untouched.
class StationHint : public TestWorld, public ::testing::WithParamInterface<HintCase> {};

TEST_P(StationHint, ShowsTwoSecondsAfterItsStationComesOnUntouched) {
    OpenSceneAlone(GetParam().scene);
    const GestureHint& hint = HintNamed(world(), GetParam().hint);
    // Negative until the station is first seen on; set once, so a later frame cannot move the
    // start of the measurement.
    double on = -1;
    while (Time::time() < 12 && !hint.shown()) {
        Step();
        if (on < 0 && StationOn(hint)) on = Time::time();
    }
    ASSERT_GT(on, 0) << "the station came on";
    ASSERT_TRUE(hint.shown());
    // Both moments are read after whole steps, so the gap may be off by up to two frames.
    EXPECT_NEAR(Time::time() - on, 2, 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Stations, StationHint,
                         ::testing::Values(HintCase{"scenes/practice/lathe.json", "Lathe hint"},
                                           HintCase{"scenes/practice/knife.json", "Knife hint"},
                                           HintCase{"scenes/practice/grater.json", "Grater rub hint"},
                                           HintCase{"scenes/practice/finishing.json", "Left eye hint"}));

// The lathe played with its input script: the hand stays away while the player works, and the done
// button breathes once it shows.
using LatheHint = TestWorld;

TEST_F(LatheHint, StaysAwayWhileThePlayerWorksAndTheDoneButtonBreathesWhileItWaits) {
    ScriptFeed feed{"practice_lathe.json"};
    world().SetInputFeed([&feed] { feed.Feed(); });
    OpenSceneAlone("scenes/practice/lathe.json");
    const GestureHint& hint = HintNamed(world(), "Lathe hint");
    const Object& done = *world().Find("Done button");
    // Checked after every step, so a hint that flashes up for a single frame fails too.
    while (Time::time() < 12 && !done.activeInHierarchy()) {
        Step();
        ASSERT_FALSE(hint.shown()) << "at " << Time::time() << " s";
    }
    ASSERT_TRUE(done.activeInHierarchy());
    StepSeconds(0.3);
    EXPECT_GT(done.transform().localScale().x, 1.01f);
}

}  // namespace
}  // namespace whittle::test
