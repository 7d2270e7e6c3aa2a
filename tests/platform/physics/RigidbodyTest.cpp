/*
 * Checks how bodies fall, rest, pass through ignored colliders and follow forces. RigidbodyTest
 * starts with a table whose top is at 0.5 and a unit crate at height 3 that has a collider but no
 * body, so each test adds the body when it wants the crate to move. Anything that lands on the
 * table rests with its centre at 1, the height that many checks look for. Frames last 1/60 second.
 * Where a position must not change at all, the tolerance is 0.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/physics/PhysicsTest.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/WorldSetup.h"
#include "support/ExpectNear.h"

namespace whittle::test {
namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("Table", {0, 0, 0}, {10, 1, 10});
        crate = &Box("Crate", {0, 3, 0});
    }
    Object* crate = nullptr;
};

// Adding the body is enough to start the fall in the next step. Once the body sleeps, its pose
// must stay exactly as it was, not merely close.
TEST_F(RigidbodyTest, BodyAddedAtRunTimeFallsAndRests) {
    Step(10);
    ExpectNear(crate->transform().position(), {0, 3, 0}, 0);  // no body, no fall
    Rigidbody& body = crate->Add<Rigidbody>();
    Step();
    EXPECT_LT(crate->transform().position().y, 3);
    EXPECT_LT(body.velocity().y, 0);
    StepSeconds(4);
    ExpectNear(crate->transform().position(), {0, 1, 0}, 0.02f);
    EXPECT_NEAR(glm::length(body.velocity()), 0, 1e-3f);
    EXPECT_TRUE(body.IsSleeping());
    const vec3 rested = crate->transform().position();
    StepSeconds(1);
    ExpectNear(crate->transform().position(), rested, 0);
}

// Starting at 20 leaves the crate in free fall for the whole test, so only the removal can stop
// it. Get gives null straight after Destroy, without waiting for a step.
TEST_F(RigidbodyTest, BodyRemovedStopsAtOnceAndCanComeBackInTheSameFrame) {
    crate->transform().SetPosition({0, 20, 0});
    crate->Add<Rigidbody>();
    StepSeconds(0.5);
    Destroy(*crate->Get<Rigidbody>());
    EXPECT_EQ(crate->Get<Rigidbody>(), nullptr);
    const vec3 stopped = crate->transform().position();
    Step(30);
    ExpectNear(crate->transform().position(), stopped, 0);
    // A hop's way: taken away and given back in one frame; the new body starts from rest.
    crate->Add<Rigidbody>();
    Step(5);
    Destroy(*crate->Get<Rigidbody>());
    Rigidbody& again = crate->Add<Rigidbody>();
    Step();
    // One step of gravity gives -9.81 / 60, about -0.16. Had the new body inherited the speed of
    // the five steps before, it would be about -0.98.
    EXPECT_NEAR(again.velocity().y, -9.81f / 60, 1e-4f);
}

// A child's collider is part of its parent's body; a collider that goes leaves the body at once.
TEST_F(RigidbodyTest, CollidersOfChildrenBelongToTheBodyUntilTheyGo) {
    Destroy(*crate->Get<BoxCollider>());
    Object& child = Box("Child", {0, 3, 0});
    child.transform().SetParent(&crate->transform(), true);
    crate->Add<Rigidbody>();
    StepSeconds(2);
    EXPECT_NEAR(crate->transform().position().y, 1, 0.02f);
    EXPECT_NEAR(child.transform().position().y, 1, 0.02f);
    Destroy(*child.Get<BoxCollider>());
    StepSeconds(1);
    EXPECT_LT(crate->transform().position().y, -1);
}

// An ignored pair passes through, already touching or not; rays still see both; the pair ends
// when asked or when a collider leaves the world.
TEST_F(RigidbodyTest, IgnoredPairsPassThroughUntilTheyCollideAgain) {
    Object& table = *world().Find("Table");
    crate->transform().SetPosition({0, 1, 0});  // resting on the table, already a touching pair
    crate->Add<Rigidbody>();
    // This step lets the crate and the table meet before the pair is ignored, so an existing
    // contact has to be given up too.
    Step();
    Physics::IgnoreCollision(*crate->Get<Collider>(), *table.Get<Collider>());
    StepSeconds(0.5f);
    EXPECT_LT(crate->transform().position().y, 0);
    RaycastHit hit;
    // After half a second the crate has sunk about 1.2, which puts its top below the table's at
    // 0.5, so the ray from above meets the table first.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(&hit.collider->object(), &table);

    Object& second = Box("Second", {3, 3, 0});
    second.Add<Rigidbody>();
    Physics::IgnoreCollision(*second.Get<Collider>(), *table.Get<Collider>());
    // Passing false ends the ignoring, so the second box lands as usual.
    Physics::IgnoreCollision(*second.Get<Collider>(), *table.Get<Collider>(), false);
    StepSeconds(2);
    EXPECT_NEAR(second.transform().position().y, 1, 0.02f);

    Object& third = Box("Third", {-3, 3, 0});
    third.Add<Rigidbody>();
    Physics::IgnoreCollision(*third.Get<Collider>(), *table.Get<Collider>());
    // Disabling the collider takes it out of the physics and drops the ignored pair. Enabling it
    // does not bring the pair back, so the third box lands as well.
    third.Get<Collider>()->SetEnabled(false);
    third.Get<Collider>()->SetEnabled(true);
    StepSeconds(2);
    EXPECT_NEAR(third.transform().position().y, 1, 0.02f);
}

TEST_F(RigidbodyTest, ImpulseGravityAndKinematic) {
    crate->transform().SetPosition({0, 5, 0});
    Rigidbody& body = crate->Add<Rigidbody>();
    // The mass must be set before the impulse, which is divided by it at once: 40 / 2 = 20,
    // readable before any step.
    body.mass = 2;
    body.AddForce({0, 40, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().y, 20, 1e-5f);
    Step();
    EXPECT_NEAR(body.velocity().y, 20 - 9.81f / 60, 1e-3f);
    body.useGravity = false;
    body.SetVelocity({1, 0, 0});
    Step(60);
    EXPECT_NEAR(body.velocity().x, 1, 1e-3f);
    EXPECT_NEAR(body.velocity().y, 0, 1e-3f);
    body.isKinematic = true;
    // A kinematic body stays where its transform is put: neither gravity nor its earlier velocity
    // moves it from 8.
    crate->transform().SetPosition({0, 8, 0});
    Step(30);
    ExpectNear(crate->transform().position(), {0, 8, 0}, 0);
}

// Same frames, same result, to the bit, in a fresh world each time.
TEST_F(PhysicsTest, SameInputSameResult) {
    auto run = [this] {
        world_ = std::make_unique<World>();
        WorldSetup::InstallSystems(*world_);
        Time::Reset();
        Box("Table", {0, 0, 0}, {10, 1, 10});
        for (int i = 0; i < 4; ++i) {
            Object& o = Box("Crate", {0.3f * i, 2.0f + 1.1f * i, 0.1f * i});
            o.transform().SetEulerAngles({10.0f * i, 20, 30});
            o.Add<Rigidbody>().AddForce({1, 2, 0.5f}, ForceMode::VelocityChange);
        }
        StepSeconds(2);
        std::vector<float> poses;
        for (Object* o : world().objects()) {
            const vec3 p = o->transform().position();
            const quat q = o->transform().rotation();
            // Seven floats for each object, in the world's own order, so a change in that order
            // would show as well.
            poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return poses;
    };
    const std::vector<float> first = run();
    const std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing floats: even 0 and -0 count as different.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

// The copy's collider centre is one above its object, so its bounds lie at (5, 6, 5). The last
// check proves that the copied useGravity is obeyed and not just stored: the copy hangs in the air
// for ten steps.
TEST_F(RigidbodyTest, CopiesKeepTheirFields) {
    Rigidbody& body = crate->Add<Rigidbody>();
    body.mass = 3;
    body.useGravity = false;
    crate->Get<BoxCollider>()->isTrigger = true;
    crate->Get<BoxCollider>()->center = {0, 1, 0};
    Object& copy = Instantiate(*crate, {5, 5, 5}, Math::Identity());
    EXPECT_EQ(copy.Get<Rigidbody>()->mass, 3);
    EXPECT_FALSE(copy.Get<Rigidbody>()->useGravity);
    EXPECT_TRUE(copy.Get<BoxCollider>()->isTrigger);
    ExpectNear(copy.Get<BoxCollider>()->size, vec3(1));
    ExpectNear(copy.Get<BoxCollider>()->bounds().center, {5, 6, 5});
    Step(10);
    ExpectNear(copy.transform().position(), {5, 5, 5}, 0);
}

}  // namespace
}  // namespace whittle::test
