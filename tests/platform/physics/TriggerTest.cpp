/*
 * Checks when two colliders, at least one of them a trigger, report that they have met. Every pair
 * gives one enter on each side that has a recorder, stays quiet while it lasts, and can enter
 * again only after it has ended. The tests move volumes by code, by tween and by falling, stepping
 * the world after each move, and then compare the shared log. A pair ends when its colliders are
 * clearly apart or when one of them leaves the physics.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/tween/Tween.h"
#include "platform/physics/PhysicsTest.h"

namespace whittle::test {
namespace {

using Entries = std::vector<std::string>;

// One way to set up the pair; the volume itself is a trigger in each.
struct Volume {
    const char* name;
    bool kinematicBody;  // else a collider without a body
    bool restingIsTrigger;
};

// Failing cases print by name in the test output.
void PrintTo(const Volume& c, std::ostream* out) { *out << c.name; }

class TriggerPassTest : public PhysicsTest, public ::testing::WithParamInterface<Volume> {};

// A volume moved by code passes through a resting collider, out, and back through it.
TEST_P(TriggerPassTest, OneEnterPerEntryOnBothSides) {
    Object& resting = Box("Resting", {0, 0, 0});
    resting.Get<BoxCollider>()->isTrigger = GetParam().restingIsTrigger;
    Object& volume = Box("Volume", {-3, 0, 0}, vec3(0.5f));
    volume.Get<BoxCollider>()->isTrigger = true;
    if (GetParam().kinematicBody) volume.Add<Rigidbody>().isKinematic = true;
    Record(resting);
    Record(volume);

    auto moveTo = [&](float x, int frames) {
        // The start is read once, before the loop, so the steps are even. From -3 to 3 in 30
        // frames, frame 15 is at 0.
        const float start = volume.transform().position().x;
        for (int i = 1; i <= frames; ++i) {
            volume.transform().SetPosition({start + (x - start) * i / frames, 0, 0});
            Step();
        }
    };
    moveTo(3, 30);
    EXPECT_EQ(log, (Entries{"Resting<Volume", "Volume<Resting"}));
    moveTo(-3, 30);
    EXPECT_EQ(log.size(), 4u);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Volumes, TriggerPassTest,
                         ::testing::Values(Volume{"Bare", false, false}, Volume{"Kinematic", true, false},
                                           Volume{"TriggerAgainstTrigger", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Half sizes of 0.5 each let the boxes meet at z = -1, three quarters of the way through the
// tween. The volume then rests inside for about a second without a further entry.
TEST_F(PhysicsTest, TweenedVolumeEntersOnceAndStaysInsideQuietly) {
    Object& resting = Box("Resting", {0, 0, 0});
    Object& volume = Box("Volume", {0, 0, -4});
    volume.Get<BoxCollider>()->isTrigger = true;
    Record(volume);
    Tween::MoveZ(volume.transform(), 0, 0.5f, Ease::Linear);
    StepSeconds(1.5);
    EXPECT_EQ(log, (Entries{"Volume<Resting"}));
    // Growing the volume's shape in place is the same pair.
    volume.Get<BoxCollider>()->size = vec3(2);
    volume.transform().SetLocalScale(vec3(1.5f));
    Step(3);
    EXPECT_EQ(log.size(), 1u);
    (void)resting;
}

// Jitter at the edge of a volume is not a new entry; leaving by a visible gap is.
TEST_F(PhysicsTest, PairEndsOnlyOnceApartByAGap) {
    Object& volume = Box("Volume", {0, 0, 0});
    volume.Get<BoxCollider>()->isTrigger = true;
    Object& piece = Box("Piece", {0.99f, 0, 0});
    Record(volume);
    for (float x : {0.99f, 1.003f, 0.99f, 1.003f, 0.99f}) {
        piece.transform().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_EQ(log.size(), 1u);
    for (float x : {1.02f, 0.99f}) {
        piece.transform().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_EQ(log.size(), 2u);
}

// A knife's box volume cuts into a piece's triangle mesh; a mesh volume is its hull.
TEST_F(PhysicsTest, BoxVolumeMeetsTriangleMeshAndMeshVolumeMeetsBox) {
    Object& piece = Make("Piece");
    piece.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Sphere(0.5f));
    piece.Add<MeshCollider>();
    Object& knife = Box("Knife", {0, 2, 0}, {0.1f, 1, 0.1f});
    knife.Get<BoxCollider>()->isTrigger = true;
    Object& cup = Make("Cup");
    cup.transform().SetPosition({5, 0, 0});
    cup.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Cylinder(0.5f, 1));
    cup.Add<MeshCollider>().isTrigger = true;
    Object& stone = Box("Stone", {5, 3, 0}, vec3(0.2f));
    Record(piece);
    Record(cup);
    Step();
    EXPECT_TRUE(log.empty());
    knife.transform().SetPosition({0, 0.9f, 0});
    stone.transform().SetPosition({5, 0, 0});  // inside the hull, touching no triangle
    Step();
    EXPECT_EQ(log, (Entries{"Piece<Knife", "Cup<Stone"}));
}

// The recorders are added to Second before First, yet First is told first: the order follows the
// making of the boxes. The disabled recorder on First adds no entry of its own.
TEST_F(PhysicsTest, CreatedOverlappingEntersOnFirstStepInAwakeOrder) {
    Object& first = Box("First", {0, 0, 0});
    Object& second = Box("Second", {0.2f, 0, 0});
    second.Get<BoxCollider>()->isTrigger = true;
    Record(second);
    Record(first);
    TriggerRecorder& off = Record(first);
    off.SetEnabled(false);
    Step();
    EXPECT_EQ(log, (Entries{"First<Second", "Second<First"}));
}

// While Resting is inactive the overlap counts for nothing, and activating it gives an ordinary
// enter in the next step.
TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsTakePart) {
    Object& resting = Box("Resting", {0, 0, 0});
    Object& volume = Box("Volume", {0, 0, 0});
    volume.Get<BoxCollider>()->isTrigger = true;
    Record(volume);
    resting.SetActive(false);
    Step(2);
    EXPECT_TRUE(log.empty());
    resting.SetActive(true);
    Step();
    EXPECT_EQ(log.size(), 1u);
    // Leaving the physics ends the pair, so coming back is a new entry.
    resting.Get<BoxCollider>()->SetEnabled(false);
    Step();
    resting.Get<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(log.size(), 2u);
}

// The volume is only 0.2 high and does not hold the ball up: the ball enters once and falls on to
// well below -5.
TEST_F(PhysicsTest, FallingBodyEntersTriggerOnItsWay) {
    Object& volume = Box("Volume", {0, 0, 0}, vec3(2, 0.2f, 2));
    volume.Get<BoxCollider>()->isTrigger = true;
    Object& ball = Make("Ball");
    ball.transform().SetPosition({0, 2, 0});
    ball.Add<CapsuleCollider>().height = 1;
    ball.Add<Rigidbody>();
    Record(volume);
    Record(ball);
    StepSeconds(2);
    EXPECT_EQ(log, (Entries{"Volume<Ball", "Ball<Volume"}));
    EXPECT_LT(ball.transform().position().y, -5);
}

}  // namespace
}  // namespace whittle::test
