/*
 * Checks what rays hit and how far away, on boxes, spheres and capsules. RaycastTest lines up
 * three unit boxes on the z axis, each on its own layer, and most tests cast the same forward ray
 * from the origin, so a distance is simply a box's centre less half its depth. Two tests change
 * transforms and shapes between casts without stepping, because a cast has to bring the poses up
 * to date itself. The last test uses the bare PhysicsTest fixture, so that no box stands in the
 * way of its own shapes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGenerators.h"
#include "platform/physics/PhysicsTest.h"
#include "support/ExpectNear.h"

namespace whittle::test {
namespace {

// The front faces are at 1.5 for Ignored, 4.5 for Near and 9.5 for Table. The default mask passes
// over Ignored, so a plain cast finds Near first.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("Ignored", {0, 0, 2}, vec3(1), "Ignore Raycast");
        Box("Near", {0, 0, 5});
        Box("Table", {0, 0, 10}, vec3(1), "Table");
    }
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

struct MaskCase {
    const char* name;
    LayerMask mask;
    float maxDistance;
    const char* expected;  // nullptr: no hit
    // Read only when a hit is expected; cases without one carry 0.
    float distance;
};

// A mask removes boxes from the ray's way rather than stopping it: with only Table asked for, the
// ray passes Ignored and Near and hits at 9.5. A limit of 9 then falls short of that face, just as
// 4.4 falls short of Near at 4.5.
TEST_F(RaycastTest, MaskAndDistanceLimit) {
    const float inf = std::numeric_limits<float>::infinity();
    const MaskCase cases[] = {
        {"default leaves out Ignore Raycast", LayerMask::Default(), inf, "Near", 4.5f},
        {"everything", LayerMask::Everything(), inf, "Ignored", 1.5f},
        {"one layer", LayerMask::Of({"Table"}), inf, "Table", 9.5f},
        {"short of the nearest", LayerMask::Default(), 4.4f, nullptr, 0},
        {"just reaching it", LayerMask::Default(), 4.55f, "Near", 4.5f},
        {"layer out of reach", LayerMask::Of({"Table"}), 9, nullptr, 0},
        {"no such layer", LayerMask::Of({"Parts"}), inf, nullptr, 0},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(forward, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        // Without a hit there is no object to read, so the remaining checks must be skipped.
        if (!found) continue;
        EXPECT_EQ(hit.object()->name, c.expected);
        EXPECT_EQ(hit.collider, hit.object()->Get<BoxCollider>());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        ExpectNear(hit.point, {0, 0, c.distance}, 1e-3f);
        ExpectNear(hit.normal, {0, 0, -1}, 1e-3f);
    }
}

// The limit of 1 ends before the first face at 1.5, so the second call gives an empty list.
TEST_F(RaycastTest, AllHitsNearestFirstOncePerCollider) {
    std::vector<RaycastHit> hits = Physics::RaycastAll(forward, 100, LayerMask::Everything());
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object()->name, "Ignored");
    EXPECT_EQ(hits[1].object()->name, "Near");
    EXPECT_EQ(hits[2].object()->name, "Table");
    EXPECT_TRUE(Physics::RaycastAll(forward, 1).empty());
}

// Near moves to z = 3, so its face is at 2.5, and being a trigger does not hide it from the ray.
TEST_F(RaycastTest, SeesTransformsAsTheyAreNowAndHitsTriggers) {
    Object& near = *world().Find("Near");
    near.Get<BoxCollider>()->isTrigger = true;
    near.transform().SetPosition({0, 0, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.object(), &near);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    // Scale and a parent's turn carry the shape with them.
    Object& parent = Make("Parent");
    near.transform().SetParent(&parent.transform(), false);
    near.transform().SetLocalPosition({3, 0, 0});
    near.transform().SetLocalScale(vec3(2));
    // Turning the parent by -90 degrees about y carries the local offset (3, 0, 0) to (0, 0, 3).
    // The doubled scale gives a half depth of 1, so the face is at 3 - 1 = 2.
    parent.transform().SetEulerAngles({0, -90, 0});
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.object(), &near);
    EXPECT_NEAR(hit.distance, 2, 1e-3f);
    near.SetActive(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.object()->name, "Table");
}

// Poses are synced only when transforms changed: each kind of change since the last cast
// must still reach the next one, with no step between.
TEST_F(RaycastTest, EveryChangeSinceTheLastCastReachesTheNextWithoutAStep) {
    Object& near = *world().Find("Near");
    Object& holder = Make("Holder");
    Object& grip = Make("Grip");
    Object& stand = Make("Stand");
    stand.transform().SetPosition({0, 0, 2});
    grip.transform().SetParent(&holder.transform());
    grip.transform().SetLocalPosition({0, 0, 5});
    near.transform().SetParent(&grip.transform());
    RaycastHit hit;
    // A miss gives -1, which no expected value is near, so the distance of an earlier hit cannot
    // pass for a new one.
    auto nearestDistance = [&] { return Physics::Raycast(forward, hit) ? hit.distance : -1.0f; };
    EXPECT_NEAR(nearestDistance(), 4.5f, 1e-3f);
    EXPECT_NEAR(nearestDistance(), 4.5f, 1e-3f) << "a cast with nothing changed";
    holder.transform().SetPosition({0, 0, -1});
    EXPECT_NEAR(nearestDistance(), 3.5f, 1e-3f) << "the grandparent moved";
    // Near's local offset is zero, so the scale leaves its centre at 4 and only stretches its half
    // depth to 1.5.
    grip.transform().SetLocalScale({1, 1, 3});
    EXPECT_NEAR(nearestDistance(), 2.5f, 1e-3f) << "the parent's scale stretches the shape";
    grip.transform().SetLocalScale(vec3(1));
    EXPECT_NEAR(nearestDistance(), 3.5f, 1e-3f) << "and back";
    // The cube of size 2 makes the half depth 1, so the face is at 4 - 1 = 3.
    near.Get<BoxCollider>()->FitToMesh(std::make_shared<Mesh>(MeshGenerators::Cube(vec3(2))));
    EXPECT_NEAR(nearestDistance(), 3, 1e-3f) << "the shape refitted to a mesh";
    // Passing false keeps Grip's local offset of 5, now counted from Stand at 2: the centre lands
    // at 7 and the face at 6.
    grip.transform().SetParent(&stand.transform(), false);
    EXPECT_NEAR(nearestDistance(), 6, 1e-3f) << "the parent moved under another";
    Object& late = Box("Late", {0, 0, 1}, vec3(0.5f));
    EXPECT_NEAR(nearestDistance(), 0.75f, 1e-3f) << "a collider that joined since";
    late.SetActive(false);
    EXPECT_NEAR(nearestDistance(), 6, 1e-3f) << "and left again";
}

// A cast looks only below the last few changed transforms; more changes, or one of them gone,
// and it looks at every collider.
TEST_F(RaycastTest, MovesReachTheNextCastHoweverManyChangedAndWhenAMoverIsGone) {
    Object& near = *world().Find("Near");
    RaycastHit hit;
    auto nearestDistance = [&] { return Physics::Raycast(forward, hit) ? hit.distance : -1.0f; };
    EXPECT_NEAR(nearestDistance(), 4.5f, 1e-3f);
    std::vector<Object*> others;
    // These boxes stand at x = 5, clear of the ray, and exist only to make changes.
    for (int i = 0; i < 12; ++i) others.push_back(&Box("Other" + std::to_string(i), {5, float(i), 0}));
    EXPECT_NEAR(nearestDistance(), 4.5f, 1e-3f);
    // Near moves first, so its change is the oldest of thirteen and the first to be lost if only
    // the latest ones were kept.
    near.transform().SetPosition({0, 0, 4});
    for (Object* other : others) other->transform().SetPosition(other->transform().position() + vec3(1, 0, 0));
    EXPECT_NEAR(nearestDistance(), 3.5f, 1e-3f) << "more changes than are remembered";
    near.transform().SetPosition({0, 0, 3});
    EXPECT_NEAR(nearestDistance(), 2.5f, 1e-3f) << "one change";
    near.transform().SetPosition({0, 0, 6});
    others[0]->transform().SetPosition({6, 0, 0});
    // The box is changed and then destroyed before any cast has looked at it, so the next cast
    // meets a change whose transform is gone, and must still notice Near at 6, face at 5.5.
    Destroy(*others[0]);
    Step();
    others[1]->transform().SetPosition({7, 1, 0});
    EXPECT_NEAR(nearestDistance(), 5.5f, 1e-3f) << "a changed transform that is gone";
}

// The sphere's radius becomes 0.5 * 3 = 1.5 in every direction, so the rays along z and along y
// both hit after 5 - 1.5 = 3.5.
TEST_F(PhysicsTest, SphereCapsuleAndBoxSurfaces) {
    Object& sphere = Make("Sphere");
    sphere.transform().SetPosition({0, 0, 0});
    sphere.transform().SetLocalScale({1, 3, 1});  // a sphere stays round at its largest scale
    sphere.Add<SphereCollider>().radius = 0.5f;
    Object& capsule = Make("Capsule");
    capsule.transform().SetPosition({5, 0, 0});
    CapsuleCollider& c = capsule.Add<CapsuleCollider>();
    c.radius = 0.25f;
    c.height = 2;
    // Direction 0 lays the capsule along x. Its height counts the round ends, so it reaches 1
    // either way from x = 5, and a ray from x = 10 meets its tip at 6, after 4.
    c.direction = 0;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.object(), &sphere);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({{10, 0, 0}, {-1, 0, 0}}, hit));
    EXPECT_EQ(hit.object(), &capsule);
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    ExpectNear(hit.normal, {1, 0, 0}, 1e-3f);
    ExpectNear(sphere.Get<SphereCollider>()->bounds().extents, vec3(1.5f));
    ExpectNear(capsule.Get<CapsuleCollider>()->bounds().extents, {1, 0.25f, 0.25f});
}

}  // namespace
}  // namespace whittle::test
