/*
 * Tests tweens by starting them on a transform, stepping the world a number of frames and
 * comparing the transform with the value due at that time. They cover easing, rotation paths,
 * killing, destroyed and inactive targets, and the order of writes within a frame.
 */
#include <glm/gtc/epsilon.hpp>

#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

class Tweens : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        target = &Make("target");
    }
    Object* target = nullptr;
    Transform& t() { return target->transform(); }
};

class MoveThenWait : public Component {
public:
    float seenAfterWait = -1;
    void Start() override { StartSequence(Run()); }
    Sequence Run() {
        // The move and the wait start together and last equally long, so seenAfterWait is 10 only
        // if the tween's last write comes before the sequence resumes.
        Tween::Move(transform(), vec3(10, 0, 0), 1);
        co_await Wait(1);
        seenAfterWait = transform().position().x;
    }
};

TEST_F(Tweens, MoveEndsOnItsTargetNoLaterThanAWaitOfTheSameLength) {
    auto& mover = target->Add<MoveThenWait>();
    Step(FramesFor(1) + 1);
    EXPECT_FLOAT_EQ(mover.seenAfterWait, 10);
    EXPECT_EQ(world().tweens().count(), 0u);
}

TEST_F(Tweens, TheDefaultEasingIsOutQuad) {
    Tween::MoveX(t(), 1, 1);
    Step(FramesFor(0.5));  // half the duration: out-quad is at 0.75
    // Out-quad is 1 - (1 - t)^2, so t = 0.5 gives 1 - 0.25 = 0.75.
    EXPECT_NEAR(t().position().x, 0.75f, 1e-5f);
    Tween::MoveY(t(), 1, 1, Ease::Linear);
    Step(FramesFor(0.25));
    EXPECT_NEAR(t().position().y, 0.25f, 1e-5f);
}

TEST_F(Tweens, RotationToEulerAnglesTurnsTheShorterWay) {
    t().SetEulerAngles(vec3(0, 10, 0));
    // From 10 to 350 is 340 degrees one way and 20 the other; half of the shorter turn ends at 0.
    Tween::Rotate(t(), vec3(0, 350, 0), 1, Ease::Linear);
    Step(FramesFor(0.5));
    EXPECT_NEAR(Math::Angle(t().rotation(), Math::Euler(0, 0, 0)), 0, 1e-2f);  // through 0, not 180
    Step(FramesFor(0.5));
    EXPECT_NEAR(Math::Angle(t().rotation(), Math::Euler(0, 350, 0)), 0, 1e-2f);
}

TEST_F(Tweens, AddedWorldRotationOf720IsTwoWholeTurns) {
    quat start = Math::Euler(20, 30, 0);
    t().SetRotation(start);
    Tween::RotateAdd(t(), vec3(0, 720, 0), 4, Ease::Linear);
    struct Check {
        double seconds;
        float angleFromStart;
    };
    double elapsed = 0;
    // 720 degrees in 4 seconds is 180 a second. The steps add up to 0.5, 1, 2 and 4 seconds, thus
    // 90, 180, 360 and 720 degrees, and the last two are whole turns that read as 0.
    for (Check c : {Check{0.5, 90}, Check{0.5, 180}, Check{1, 0}, Check{2, 0}}) {
        Step(FramesFor(c.seconds));
        elapsed += c.seconds;
        EXPECT_NEAR(Math::Angle(t().rotation(), start), c.angleFromStart, 1e-2f) << elapsed;
    }
    // About the world vertical, multiplied from the left: the object's forward stays at its pitch.
    EXPECT_NEAR(t().forward().y, (start * Math::Forward()).y, 1e-5f);
}

TEST_F(Tweens, KillLeavesTheValueAndTweensEndQuietlyWithTheirTarget) {
    TweenHandle h = Tween::Move(t(), vec3(0, 0, 10), 1, Ease::Linear);
    Step(FramesFor(0.5));
    h.Kill();
    float z = t().position().z;
    Step(FramesFor(1));
    EXPECT_FLOAT_EQ(t().position().z, z);
    h.Kill();  // an ended tween: nothing happens
    Tween::Scale(t(), 3, 1);
    Destroy(*target);
    Step(FramesFor(1));
    EXPECT_EQ(world().tweens().count(), 0u);
}

TEST_F(Tweens, RunOnSwitchedOffObjectsAndTheNewestWritesLast) {
    target->SetActive(false);
    Tween::MoveX(t(), 5, 0.5f);
    // Both tweens write x in the same frames and end together, so the result shows which wrote
    // last.
    Tween::MoveX(t(), -5, 0.5f);
    Step(FramesFor(0.5));
    EXPECT_FLOAT_EQ(t().position().x, -5);
}

}  // namespace
}  // namespace whittle::test
