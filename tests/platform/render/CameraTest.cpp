/*
 * Checks that the camera's conversions between screen points, world points and rays agree with one
 * another and with a few values worked out by hand. The parameterized tests build a posed camera
 * in a world of their own and run the same properties for both projections, at the origin and
 * turned. The numbers assume a screen 540 wide and 960 high, with y growing upwards and pixel
 * (270, 480) at its centre.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/Camera.h"
#include "support/TestWorld.h"
#include "support/ExpectNear.h"

namespace whittle::test {
namespace {

struct CameraCase {
    const char* name;
    bool orthographic;
    vec3 position, euler;
};

// Failing cases print by name in the test output.
void PrintTo(const CameraCase& c, std::ostream* out) { *out << c.name; }

class CameraConversions : public TestWorld, public ::testing::WithParamInterface<CameraCase> {
protected:
    // Only the pose and the kind of projection come from the case. The other settings keep the
    // camera's defaults, so the tests read the clip planes from the camera instead of writing
    // numbers down.
    Camera& MakeCamera() {
        Object& o = Make("Camera");
        o.transform().SetPosition(GetParam().position);
        o.transform().SetEulerAngles(GetParam().euler);
        Camera& c = o.Add<Camera>();
        c.orthographic = GetParam().orthographic;
        return c;
    }
};

TEST_P(CameraConversions, ScreenAndWorldRoundTrip) {
    Camera& cam = MakeCamera();
    // Two opposite corners, the centre and an uneven point, each at its own depth in z.
    for (vec3 screen : {vec3(0, 0, 1), vec3(540, 960, 7.5f), vec3(100, 800, 3), vec3(270, 480, 20)}) {
        vec3 world = cam.ScreenToWorldPoint(screen);
        ExpectNear(cam.WorldToScreenPoint(world), screen, 1e-2f);
        // Depth is the distance along the camera's forward axis.
        EXPECT_NEAR(glm::dot(world - cam.transform().position(), cam.transform().forward()), screen.z, 1e-4f);
    }
}

TEST_P(CameraConversions, TheScreenCentreLiesOnTheForwardAxis) {
    Camera& cam = MakeCamera();
    const vec3 p = cam.transform().position(), f = cam.transform().forward();
    ExpectNear(cam.ScreenToWorldPoint(vec3(270, 480, 4)), p + f * 4.0f, 1e-4f);
    // The ray starts on the near plane, not at the camera's position, in both projections.
    Ray ray = cam.ScreenPointToRay(vec2(270, 480));
    ExpectNear(ray.direction, f, 1e-5f);
    ExpectNear(ray.origin, p + f * cam.nearClipPlane, 1e-4f);
    // Right and up on the screen are right and up of the camera.
    vec3 right = cam.ScreenToWorldPoint(vec3(540, 480, 4)) - cam.ScreenToWorldPoint(vec3(270, 480, 4));
    vec3 up = cam.ScreenToWorldPoint(vec3(270, 960, 4)) - cam.ScreenToWorldPoint(vec3(270, 480, 4));
    EXPECT_GT(glm::dot(right, cam.transform().right()), 0);
    EXPECT_GT(glm::dot(up, cam.transform().up()), 0);
}

TEST_P(CameraConversions, RaysPassThroughTheirScreenPoint) {
    Camera& cam = MakeCamera();
    Ray ray = cam.ScreenPointToRay(vec2(50, 900));
    // A point at any distance along the ray must land on the same pixel, so only x and y are
    // compared; the 6 counts from the ray's origin and is not a depth.
    vec3 screen = cam.WorldToScreenPoint(ray.GetPoint(6));
    EXPECT_NEAR(screen.x, 50, 1e-2f);
    EXPECT_NEAR(screen.y, 900, 1e-2f);
    // The projection puts the near and far planes at the ends of the clip range.
    vec4 nearClip = cam.projectionMatrix() * vec4(0, 0, cam.nearClipPlane, 1);
    // In its own space the camera looks along +z, so points in front of it have positive z.
    // Dividing by w gives the final depth, which runs from -1 to 1 as OpenGL expects.
    vec4 farClip = cam.projectionMatrix() * vec4(0, 0, cam.farClipPlane, 1);
    EXPECT_NEAR(nearClip.z / nearClip.w, -1, 1e-4f);
    EXPECT_NEAR(farClip.z / farClip.w, 1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Both, CameraConversions,
                         ::testing::Values(CameraCase{"PerspectiveAtOrigin", false, {0, 0, 0}, {0, 0, 0}},
                                           CameraCase{"PerspectiveTurned", false, {1, 6, -10}, {30, 20, 0}},
                                           CameraCase{"OrthographicAtOrigin", true, {0, 0, 0}, {0, 0, 0}},
                                           CameraCase{"OrthographicTurned", true, {-2, 5, -8}, {45, -30, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

using CameraKnownValues = TestWorld;

TEST_F(CameraKnownValues, ScreenEdgesMeetTheFieldOfViewAndTheOrthographicSize) {
    Camera& cam = Make("Camera").Add<Camera>();
    cam.fieldOfView = 90;
    // Half the view height at depth 2 is 2 * tan(45 degrees).
    EXPECT_NEAR(cam.ScreenToWorldPoint(vec3(270, 960, 2)).y, 2, 1e-4f);
    // The field of view is vertical; the half width follows from the aspect ratio, here 2 * 540 /
    // 960 = 1.125.
    EXPECT_NEAR(cam.ScreenToWorldPoint(vec3(540, 480, 2)).x, 2 * 540.0f / 960.0f, 1e-4f);
    cam.orthographic = true;
    cam.orthographicSize = 3;
    // The orthographic size is half the view height, so the bottom edge is at -3 whatever the
    // depth.
    EXPECT_NEAR(cam.ScreenToWorldPoint(vec3(270, 0, 2)).y, -3, 1e-4f);
    EXPECT_NEAR(cam.ScreenToWorldPoint(vec3(270, 0, 9)).y, -3, 1e-4f);
}

}  // namespace
}  // namespace whittle::test
