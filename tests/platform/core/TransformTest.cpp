
#include "support/TestWorld.h"
#include "support/ExpectNear.h"

namespace whittle::test {
namespace {

class Transforms : public TestWorld {};


TEST_F(Transforms, EulerAnglesTurnZThenXThenYInTheLeftHandedWorld) {
    ExpectNear(Math::Euler(0, 90, 0) * Math::Forward(), Math::Right());   // yaw turns forward to the right
    ExpectNear(Math::Euler(90, 0, 0) * Math::Forward(), -Math::Up());     // pitch down
    ExpectNear(Math::Euler(0, 0, 90) * Math::Right(), Math::Up());        // roll
    quat q = Math::Euler(30, 40, 50);
    ExpectNear(Math::ToEuler(q), vec3(30, 40, 50), 1e-3f);
    ExpectNear(Math::Euler(30, 40, 50) * vec3(1, 2, 3),
               Math::Euler(0, 40, 0) * (Math::Euler(30, 0, 0) * (Math::Euler(0, 0, 50) * vec3(1, 2, 3))));
}

TEST_F(Transforms, LookRotationAndFromToFollowTheConventions) {
    ExpectNear(Math::LookRotation(vec3(1, 0, 0)) * Math::Up(), Math::Up());
    ExpectNear(Math::LookRotation(vec3(0, 0, -1)) * Math::Forward(), vec3(0, 0, -1));
    ExpectNear(Math::FromTo(Math::Forward(), -Math::Forward()) * Math::Right(), -Math::Right());  // about up
    ExpectNear(Math::FromTo(Math::Up(), -Math::Up()) * Math::Forward(), -Math::Forward());        // about +x
    quat keep = Math::Euler(0, 33, 0);
    EXPECT_EQ(Math::LookRotation(vec3(0), Math::Up(), keep), keep);
    ExpectNear(Math::LookRotation(Math::Up()) * Math::Forward(), Math::Up());  // parallel to up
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
    ExpectNear(child.transform().lossyScale(), vec3(1));
    parent.transform().SetPosition(vec3(0));
    ExpectNear(child.transform().position(), vec3(4, -2, -3));
    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().position(), vec3(4, -2, -3));
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().localPosition(), vec3(4, -2, -3));
}

}  // namespace
}  // namespace whittle::test
