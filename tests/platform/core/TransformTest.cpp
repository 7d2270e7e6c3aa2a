
/*
 * Checks the rotation conventions, the way parent and child poses combine, and the world stamp
 * that tells whether a transform may have moved. The rotation tests apply quaternions to axis
 * vectors, the pose tests build small parent and child pairs, and the stamp tests compare values
 * taken before and after a change. Expected poses are worked out separately or written as plain
 * numbers.
 */
#include "support/TestWorld.h"
#include "support/ExpectNear.h"

namespace whittle::test {
namespace {

class Transforms : public TestWorld {};

TEST_F(Transforms, EulerAnglesTurnZThenXThenYInTheLeftHandedWorld) {
    ExpectNear(Math::Euler(0, 90, 0) * Math::Forward(), Math::Right());  // yaw turns forward to the right
    ExpectNear(Math::Euler(90, 0, 0) * Math::Forward(), -Math::Up());    // pitch down
    ExpectNear(Math::Euler(0, 0, 90) * Math::Right(), Math::Up());       // roll
    quat q = Math::Euler(30, 40, 50);
    ExpectNear(Math::ToEuler(q), vec3(30, 40, 50), 1e-3f);
    // The rightmost rotation acts first, so the nested form spells out 50 about z, then 30 about
    // x, then 40 about y.
    ExpectNear(Math::Euler(30, 40, 50) * vec3(1, 2, 3),
               Math::Euler(0, 40, 0) * (Math::Euler(30, 0, 0) * (Math::Euler(0, 0, 50) * vec3(1, 2, 3))));
}

TEST_F(Transforms, LookRotationAndFromToFollowTheConventions) {
    ExpectNear(Math::LookRotation(vec3(1, 0, 0)) * Math::Up(), Math::Up());
    ExpectNear(Math::LookRotation(vec3(0, 0, -1)) * Math::Forward(), vec3(0, 0, -1));
    // Opposite directions leave the turning axis open, since any perpendicular would do. Following
    // a second vector shows which axis was picked.
    ExpectNear(Math::FromTo(Math::Forward(), -Math::Forward()) * Math::Right(), -Math::Right());  // about up
    ExpectNear(Math::FromTo(Math::Up(), -Math::Up()) * Math::Forward(), -Math::Forward());        // about +x
    quat keep = Math::Euler(0, 33, 0);
    // A zero direction gives nothing to look along, so the third argument comes back unchanged.
    EXPECT_EQ(Math::LookRotation(vec3(0), Math::Up(), keep), keep);
    // Direction and up are parallel here, so they cannot fix a sideways axis between them; the
    // result must still face the right way.
    ExpectNear(Math::LookRotation(Math::Up()) * Math::Forward(), Math::Up());  // parallel to up
}

TEST_F(Transforms, WorldMatrixIsTheProductOfEachLevelsTranslationRotationAndScale) {
    Object& parent = Make("parent");
    parent.transform().SetLocalPosition(vec3(1, -2, 3));
    parent.transform().SetLocalRotation(Math::Euler(10, 70, -25));
    // An uneven, mirrored scale above a rotated child gives a shear, which a separate position,
    // rotation and scale could not hold. Only the full matrix product matches.
    parent.transform().SetLocalScale(vec3(2, 0.5f, -1));
    Object& child = Make("child");
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition(vec3(-4, 0.25f, 7));
    child.transform().SetLocalRotation(Math::Euler(-40, 5, 130));
    child.transform().SetLocalScale(vec3(3, 1, 0.2f));
    auto trs = [](const Transform& t) {
        return glm::translate(mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
               glm::scale(mat4(1), t.localScale());
    };
    // The parent's matrix stands on the left, so a point goes through the child's scale, rotation
    // and translation first.
    const mat4 expected = trs(parent.transform()) * trs(child.transform());
    const mat4 actual = child.transform().localToWorldMatrix();
    // glm indexes by column first, then row.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(actual[c][r], expected[c][r], 1e-5f) << "column " << c << " row " << r;
    // The fourth component is 1, so translation applies to the point.
    ExpectNear(child.transform().TransformPoint(vec3(1, 2, 3)), vec3(expected * vec4(1, 2, 3, 1)), 1e-4f);
}

TEST_F(Transforms, ParentChangesKeepTheWorldPose) {
    Object& parent = Make("parent");
    parent.transform().SetPosition(vec3(1, 2, 3));
    parent.transform().SetRotation(Math::Euler(0, 90, 0));
    parent.transform().SetLocalScale(vec3(2));
    Object& child = Make("child");
    child.transform().SetPosition(vec3(5, 0, 0));
    child.transform().SetParent(&parent.transform());
    ExpectNear(child.transform().position(), vec3(5, 0, 0));
    // The parent is scaled by 2, so the child's local scale had to be halved to keep its world
    // size.
    ExpectNear(child.transform().lossyScale(), vec3(1));
    parent.transform().SetPosition(vec3(0));
    // The parent moved by (-1, -2, -3), and the child went with it from (5, 0, 0) to (4, -2, -3).
    ExpectNear(child.transform().position(), vec3(4, -2, -3));
    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().position(), vec3(4, -2, -3));
    // With false the local values are kept instead of the world pose, so the old world position
    // becomes the local one and the child may jump.
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().localPosition(), vec3(4, -2, -3));
}

struct StampCase {
    const char* name;
    // Receives all four transforms so that one signature serves every case; each uses only those
    // it needs.
    void (*change)(Transform& grandparent, Transform& parent, Transform& child, Transform& stranger);
};

// Whatever moves a transform or any transform above it gives it a new world stamp; reads do not.
TEST_F(Transforms, TheWorldStampChangesWithEveryChangeAboveOrAtTheTransform) {
    // The last case writes back the value already there and still expects a new stamp, so a new
    // stamp means that something was set, not that the pose differs.
    const StampCase cases[] = {
        {"own local position",
         [](Transform&, Transform&, Transform& c, Transform&) {
             c.SetLocalPosition({1, 0, 0});
         }},
        {"own world rotation",
         [](Transform&, Transform&, Transform& c, Transform&) {
             c.SetEulerAngles({0, 30, 0});
         }},
        {"parent's scale", [](Transform&, Transform& p, Transform&, Transform&) { p.SetLocalScale(vec3(2)); }},
        {"grandparent's position",
         [](Transform& g, Transform&, Transform&, Transform&) {
             g.SetPosition({0, 5, 0});
         }},
        {"grandparent's turn",
         [](Transform& g, Transform&, Transform&, Transform&) {
             g.Rotate({0, 0, 10});
         }},
        {"moved to another parent", [](Transform&, Transform&, Transform& c, Transform& s) { c.SetParent(&s, false); }},
        {"parent moved under another", [](Transform&, Transform& p, Transform&, Transform& s) { p.SetParent(&s); }},
        {"set to the same value",
         [](Transform&, Transform&, Transform& c, Transform&) { c.SetLocalPosition(c.localPosition()); }},
    };
    for (const StampCase& k : cases) {
        SCOPED_TRACE(k.name);
        Transform& grandparent = Make("grandparent").transform();
        Transform& parent = Make("parent").transform();
        Transform& child = Make("child").transform();
        Transform& stranger = Make("stranger").transform();
        parent.SetParent(&grandparent);
        child.SetParent(&parent);
        // Taken after the parenting above, which is a change itself.
        const uint64_t before = child.worldStamp();
        const uint64_t changesBefore = Transform::changeCount();
        (void)child.position(), (void)child.localToWorldMatrix(), (void)stranger.worldStamp();
        // Reading a pose or matrix must leave the stamp alone, or code that compares stamps would
        // see movement caused by its own reads.
        EXPECT_EQ(child.worldStamp(), before) << "reads change nothing";
        EXPECT_EQ(Transform::changeCount(), changesBefore);
        k.change(grandparent, parent, child, stranger);
        EXPECT_NE(child.worldStamp(), before);
        // The count is static and covers all transforms, so the test asks only that it grew and
        // not by how much.
        EXPECT_GT(Transform::changeCount(), changesBefore);
    }
}

TEST_F(Transforms, AStrangersChangeLeavesTheWorldStampAlone) {
    Transform& parent = Make("parent").transform();
    Transform& child = Make("child").transform();
    Transform& stranger = Make("stranger").transform();
    child.SetParent(&parent);
    const uint64_t before = child.worldStamp();
    stranger.SetPosition({3, 0, 0});
    // Hanging a new object under the stranger is a change elsewhere in the world too, and it must
    // not reach the child's stamp.
    Make("newcomer").transform().SetParent(&stranger);
    EXPECT_EQ(child.worldStamp(), before);
}

}  // namespace
}  // namespace whittle::test
