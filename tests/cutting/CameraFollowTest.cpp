/*
 * Checks that the camera follows the knife along x at a fixed distance and keeps its own y and z.
 * The distance is taken whenever the follower is enabled, so its target must be set before that.
 */
#include "cutting/CameraFollow.h"
#include "support/ExpectNear.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

class CameraFollowing : public TestWorld {};

TEST_F(CameraFollowing, TheCameraTracksTheKnifeAlongXFromTheOffsetTakenWhenEnabled) {
    Object& knife = Make("knife");
    knife.transform().SetPosition(vec3(1, 0, 0));
    Object& camera = Make("camera");
    camera.transform().SetPosition(vec3(0, 3, -4));
    camera.SetActive(false);
    auto& follow = camera.Add<CameraFollow>();
    follow.follow = knife;
    camera.SetActive(true);  // offset taken now: the knife is 1 ahead
    // 2.5 minus the offset of 1 gives 1.5; the knife's new y and z are ignored.
    knife.transform().SetPosition(vec3(2.5, 7, 9));
    Step();
    Step();
    ExpectNear(camera.transform().position(), vec3(1.5, 3, -4));

    follow.SetEnabled(false);
    camera.transform().SetPosition(vec3(0, 3, -4));
    follow.SetEnabled(true);  // a new offset: 2.5
    // 3 minus the new offset of 2.5 gives 0.5, where the old offset would have given 2.
    knife.transform().SetPosition(vec3(3, 0, 0));
    Step();
    Step();
    ExpectNear(camera.transform().position(), vec3(0.5, 3, -4));
}

}  // namespace
}  // namespace whittle::test
