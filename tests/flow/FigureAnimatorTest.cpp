/*
 * Builds a simple figure from a body, head, two arms and two legs, and checks how its animator
 * poses the limbs for walking and for victory. The animator takes each limb's rest pose on its
 * first step, so the fixture places and assigns the limbs before stepping the world once. Tests
 * then set named flags, advance a number of 60ths of a second and measure the limbs' local
 * rotations against those rest poses. The body's local height shows the bob of the walk and the
 * hop of the victory.
 */
#include "flow/FigureAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace whittle {
namespace {

// The frame counts in the tests rest on this length: 15 frames are a quarter of a second and 60
// are one second.
constexpr double kAnimatorFrame = 1.0 / 60;

// How far a limb hanging down from its pivot has swung forward or back about x, in degrees.
float SwingDegrees(const quat& rest, const quat& now) {
    // Undoing the rest rotation first makes a turned limb at rest read as zero. A turn of 30
    // degrees about x takes the down vector to (0, -0.87, -0.5), and atan2(0.5, 0.87) gives 30
    // back.
    vec3 down = (glm::inverse(rest) * now) * vec3(0, -1, 0);
    return glm::degrees(std::atan2(-down.z, -down.y));
}

// Height of a limb's hanging end relative to its pivot, as a share of its length.
float HangingTip(const Object& limb) { return (limb.transform().localRotation() * vec3(0, -1, 0)).y; }

class FigureAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock and the random sequence are shared by the whole process, so each test starts
        // them from the same point.
        Time::Reset();
        Random::Seed(1);
        root = &world.CreateObject("Figure");
        body = &Limb(*root, "Body", vec3(0, 1, 0), Math::Identity());
        head = &Limb(*body, "Head", vec3(0, 0.5f, 0), Math::Identity());
        leftArm = &Limb(*body, "LeftArm", vec3(-0.2f, 0.4f, 0), Math::Identity());
        rightArm = &Limb(*body, "RightArm", vec3(0.2f, 0.4f, 0), Math::Identity());
        // A turned rest pose shows that resting means the pose from Start, not no turn at all.
        leftLeg = &Limb(*root, "LeftLeg", vec3(-0.1f, 1, 0), Math::Euler(0, 10, 0));
        rightLeg = &Limb(*root, "RightLeg", vec3(0.1f, 1, 0), Math::Euler(0, -10, 0));
        animator = &root->Add<FigureAnimator>();
        animator->body = body;
        animator->head = head;
        animator->leftArm = leftArm;
        animator->rightArm = rightArm;
        animator->leftLeg = leftLeg;
        animator->rightLeg = rightLeg;
        animator->walkSpeed = 1;
        animator->walkSwing = 30;
        world.Step(kAnimatorFrame);  // Start takes the rest poses
    }

    Object& Limb(Object& parent, const char* name, vec3 position, quat rotation) {
        Object& o = world.CreateObject(name);
        // Parenting comes first because the position and rotation set next are relative to the
        // parent.
        o.transform().SetParent(&parent.transform(), false);
        o.transform().SetLocalPosition(position);
        o.transform().SetLocalRotation(rotation);
        return o;
    }

    float Swing(const Object& limb, const quat& rest) { return SwingDegrees(rest, limb.transform().localRotation()); }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kAnimatorFrame);
    }

    // Compares with the poses given in SetUp, so legs that eased back to no turn, and not to their
    // 10 degrees, would fail. The body must also be down at its starting height of 1.
    void ExpectAtRest() {
        EXPECT_LT(Math::Angle(leftLeg->transform().localRotation(), Math::Euler(0, 10, 0)), 1e-2f);
        EXPECT_LT(Math::Angle(rightLeg->transform().localRotation(), Math::Euler(0, -10, 0)), 1e-2f);
        EXPECT_LT(Math::Angle(leftArm->transform().localRotation(), Math::Identity()), 1e-2f);
        EXPECT_LT(Math::Angle(rightArm->transform().localRotation(), Math::Identity()), 1e-2f);
        EXPECT_LT(Math::Angle(head->transform().localRotation(), Math::Identity()), 1e-2f);
        EXPECT_NEAR(body->transform().localPosition().y, 1.0f, 1e-6f);
    }

    // The world creates the objects and the raw pointers below merely refer to them, so a pointer
    // must not be followed once its object has been destroyed.
    World world;
    Object* root = nullptr;
    Object *body = nullptr, *head = nullptr, *leftArm = nullptr, *rightArm = nullptr;
    Object *leftLeg = nullptr, *rightLeg = nullptr;
    FigureAnimator* animator = nullptr;
};

TEST_F(FigureAnimatorTest, ParametersAreCreatedOnFirstSetAndFalseUntilThen) {
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_FALSE(animator->GetBool("Dance"));
    animator->SetBool("Dance", true);
    EXPECT_TRUE(animator->GetBool("Dance"));
    animator->SetBool("Dance", false);
    EXPECT_FALSE(animator->GetBool("Dance"));
}

TEST_F(FigureAnimatorTest, WalkingSwingsTheLegsAgainstEachOtherAndEachArmAgainstItsLeg) {
    animator->SetBool("Walk", true);
    Steps(15);  // fully blended in
    float widest = 0, highestBody = 0;
    for (int i = 0; i < 60; ++i) {
        world.Step(kAnimatorFrame);
        float left = Swing(*leftLeg, Math::Euler(0, 10, 0)), right = Swing(*rightLeg, Math::Euler(0, -10, 0));
        // The legs mirror each other in each frame, not just at the ends of the swing.
        EXPECT_NEAR(left, -right, 1e-3f);
        float leftArmSwing = Swing(*leftArm, Math::Identity());
        // Near the crossing through rest both angles are close to zero and their signs mean
        // little. Beyond one degree, a negative product proves that the arm and the leg on the
        // same side swing opposite ways.
        if (std::fabs(left) > 1) {
            EXPECT_LT(left * leftArmSwing, 0) << "frame " << i;
        }
        widest = std::max(widest, std::fabs(left));
        highestBody = std::max(highestBody, body->transform().localPosition().y);
    }
    EXPECT_NEAR(widest, 30, 0.5f);  // a whole cycle reaches the full swing
    // The body starts at height 1, so the walk must lift it, but by less than a tenth.
    EXPECT_GT(highestBody, 1.0f);
    EXPECT_LT(highestBody, 1.1f);
}

TEST_F(FigureAnimatorTest, StoppingEasesEveryLimbBackToItsRestPose) {
    animator->SetBool("Walk", true);
    Steps(40);
    // Without a real swing at this point, the return to rest below would pass with nothing to
    // undo.
    ASSERT_GT(std::fabs(Swing(*leftLeg, Math::Euler(0, 10, 0))), 1);
    animator->SetBool("Walk", false);
    Steps(5);
    EXPECT_GT(animator->walkWeight(), 0);  // easing, not a snap
    Steps(15);
    // The weight has to reach exactly zero within 20 frames, a third of a second, not just come
    // close to it.
    EXPECT_EQ(animator->walkWeight(), 0);
    ExpectAtRest();
}

TEST_F(FigureAnimatorTest, VictoryRaisesBothArmsOutwardAndLeavesTheLegsAtRest) {
    animator->SetBool("Victory", true);
    Steps(30);
    // A hanging limb gives -1 and one pointing straight up gives 1, so 0.5 means the arm is at
    // least 30 degrees above the horizontal.
    EXPECT_GT(HangingTip(*leftArm), 0.5f);
    EXPECT_GT(HangingTip(*rightArm), 0.5f);
    EXPECT_LT((leftArm->transform().localRotation() * vec3(0, -1, 0)).x, 0);  // out to the left
    EXPECT_GT((rightArm->transform().localRotation() * vec3(0, -1, 0)).x, 0);
    EXPECT_NEAR(Swing(*leftLeg, Math::Euler(0, 10, 0)), 0, 1e-3f);

    float highestBody = 0;
    for (int i = 0; i < 60; ++i) {
        world.Step(kAnimatorFrame);
        highestBody = std::max(highestBody, body->transform().localPosition().y);
    }
    EXPECT_GT(highestBody, 1.02f);  // it hops

    animator->SetBool("Victory", false);
    Steps(20);
    ExpectAtRest();
}

TEST_F(FigureAnimatorTest, WalkingWithVictoryWalksTheLegsAndRaisesTheArms) {
    animator->SetBool("Walk", true);
    animator->SetBool("Victory", true);
    Steps(15);
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        world.Step(kAnimatorFrame);
        widest = std::max(widest, std::fabs(Swing(*leftLeg, Math::Euler(0, 10, 0))));
        // Victory has to win over the arm swing of the walk in each frame, while the legs still
        // reach their full swing.
        EXPECT_GT(HangingTip(*leftArm), 0.5f);
        EXPECT_GT(HangingTip(*rightArm), 0.5f);
    }
    EXPECT_NEAR(widest, 30, 0.5f);
}

TEST_F(FigureAnimatorTest, MissingLimbsAreSkipped) {
    animator->head = nullptr;
    animator->leftArm = nullptr;
    // The animator still holds a reference to this leg, so it meets a destroyed limb here as well
    // as the two unset ones. The rightLeg pointer must not be used after this.
    world.Destroy(*rightLeg);
    animator->SetBool("Walk", true);
    animator->SetBool("Victory", true);
    Steps(25);  // a quarter cycle short of a zero crossing
    EXPECT_GT(std::fabs(Swing(*leftLeg, Math::Euler(0, 10, 0))), 10);
    // The arm object still exists but was taken from the animator, so its rotation must be exactly
    // untouched.
    EXPECT_EQ(leftArm->transform().localRotation(), Math::Identity());
}

}  // namespace
}  // namespace whittle
