/*
 * Steps a simulated world to test three small helpers: one that switches its object off after a
 * set time, one that carries an object along a sine arch, and one that writes a smoothed frame
 * rate into a text label. Each test builds its objects with Make, adds the helper, advances frames
 * and reads back the object's state. Times are checked to the frame, so the steps before an
 * expectation are part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flow/Fps.h"
#include "flow/ObjManager.h"
#include "flow/ParticleDeactivator.h"
#include "platform/physics/Rigidbody.h"
#include "support/ExpectNear.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

using EffectHelpers = TestWorld;

TEST_F(EffectHelpers, AnEffectSwitchesItselfOffItsTimeAfterEachSwitchOn) {
    Object& effect = Make("Splash");
    effect.SetActive(false);
    effect.Add<ParticleDeactivator>().time = 1;
    Step();

    double on = Time::time();
    effect.SetActive(true);
    // Stops one frame short of the set second, so the next single step is the one that must switch
    // the effect off.
    StepSeconds(1.0 - kFrame);
    EXPECT_TRUE(effect.activeSelf());
    Step();
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_NEAR(Time::time() - on, 1.0, 1e-6);

    // The effect stays off for longer than its time here. A countdown that ran on from the first
    // switch-on would already be spent, so the second one must start afresh.
    StepSeconds(2.0);
    effect.SetActive(true);
    StepSeconds(0.5);
    EXPECT_TRUE(effect.activeSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(effect.activeSelf());
}

// A hop at four frames a second: the object is seen at every fraction the hop sets.
TEST_F(EffectHelpers, AHopFollowsTheArchFrameByFrameAndHandsTheObjectBackToPhysics) {
    Object& thing = Make("Thing");
    thing.Add<Rigidbody>().useGravity = false;
    auto& hop = thing.Add<ObjManager>();
    const vec3 start{0, 1, 0}, target{4, 1, 0};
    const float height = 2;
    thing.transform().SetPosition(start);
    world().Step(0.25);

    hop.SinGoPosition(height, target, 1);
    EXPECT_EQ(thing.Get<Rigidbody>(), nullptr);
    const float s45 = std::sin(glm::radians(45.0f));
    // The arch is height times the sine of 180 degrees times the fraction: a quarter of the way is
    // sin 45 × 2, about 1.41, halfway is the full 2, and three quarters is 1.41 again.
    const float arch[] = {0, s45 * height, height, s45 * height};
    for (int k = 0; k < 4; ++k) {
        float f = 0.25f * float(k);
        ExpectNear(thing.transform().position(), glm::mix(start, target, f) + vec3(0, arch[k], 0), 1e-5f);
        EXPECT_EQ(thing.Get<Rigidbody>(), nullptr);
        world().Step(0.25);
    }
    EXPECT_NE(thing.Get<Rigidbody>(), nullptr);
    ExpectNear(ObjManager::SinHeight(0.5f, 3), vec3(0, 3, 0));
    // The sine of 180 degrees is not exactly zero in float, hence the tolerance.
    ExpectNear(ObjManager::SinHeight(1, 3), vec3(0), 1e-5f);
}

TEST_F(EffectHelpers, AHopOfNoDurationGivesTheBodyBackAtOnce) {
    Object& thing = Make("Thing");
    thing.Add<Rigidbody>();
    thing.transform().SetPosition({1, 2, 3});
    thing.Add<ObjManager>().SinGoPosition(1, {5, 5, 5}, 0);
    EXPECT_NE(thing.Get<Rigidbody>(), nullptr);
    ExpectNear(thing.transform().position(), vec3(1, 2, 3));
}

TEST_F(EffectHelpers, TheFrameRateMovesHalfwayTowardEachFramesRate) {
    auto& label = Make("Label").Add<Text>();
    auto& fps = Make("Counter").Add<Fps>();
    fps.text = label;
    // Halving the distance to 60 from a start of 0 gives 30, 45, 52.5, 56.25 and 58.125; the label
    // shows them without the fraction.
    for (const char* shown : {"30", "45", "52", "56", "58"}) {
        Step();
        EXPECT_EQ(label.text, shown);
    }
}

}  // namespace
}  // namespace whittle::test
