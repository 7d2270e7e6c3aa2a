/*
 * Draws real frames without a window and reads the pixels back. The fixture puts a red cube on a
 * blue background with a white overlay quad, so that a pixel's colour tells what covers it, and
 * watches the backend's upload counter. The last test instead runs the built program as a separate
 * process and inspects the PNG it leaves behind. Where no OpenGL context can be had, the tests
 * skip instead of failing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <stb_image.h>

#include "platform/render/Camera.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "support/OffscreenWorld.h"

namespace whittle::test {
namespace {

struct DrawnRgb {
    int r, g, b;
};

// Expects four bytes per pixel with the rows packed, and drops the alpha. Row y counts from the
// start of the buffer: at width 90, pixel (45, 43) begins at byte (43 * 90 + 45) * 4 = 15660. The
// caller must keep x and y inside the image.
DrawnRgb PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
}

// The bounds are loose so that shading may darken the red, yet the pure blue background fails
// them.
void ExpectReddish(DrawnRgb p) {
    EXPECT_GT(p.r, 150);
    EXPECT_LT(p.g, 70);
    EXPECT_LT(p.b, 70);
}

class GLDrawing : public OffscreenWorld {
protected:
    static constexpr int kWidth = 90, kHeight = 160;

    void SetUp() override {
        TestWorld::SetUp();
        // GTEST_SKIP returns from SetUp at once, so the hook below is not set, and the test body
        // does not run either.
        if (!StartDrawing(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL context: " << drawProblem_;
        render_->SetOverlayHook([] { OverlayBatch::instance().AddQuad(vec2(0), vec2(10), Color(1, 1, 1, 1)); });
    }
    Camera& MainCamera(const vec3& position, bool orthographic) {
        Object& o = Make("Main Camera");
        o.tag = "MainCamera";
        o.transform().SetPosition(position);
        Camera& cam = o.Add<Camera>();
        cam.orthographic = orthographic;
        // Full blue marks the pixels that nothing covers; the tests look for a blue of 255.
        cam.backgroundColor = Color(0, 0, 1, 1);
        return cam;
    }
    Object& RedCube(const vec3& at) {
        Object& o = Make("Cube");
        o.transform().SetPosition(at);
        o.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Cube());
        auto red = std::make_shared<Material>();
        red->SetMainColor(Color(1, 0, 0, 1));
        o.Add<MeshRenderer>().sharedMaterials = {red};
        return o;
    }
};

// The cube shows where the camera says it is, the rest is background, the overlay lies on top.
TEST_F(GLDrawing, TheCubeShowsWhereTheCameraProjectsIt) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& cam = MainCamera(vec3(0, 0, -5), orthographic);
        Object& cube = RedCube(vec3(0.8f, 1.2f, 0));
        Step();
        auto pixels = gl_->ReadPixels(kWidth, kHeight);
        // The camera looks along +z from z = -5, so it sees the cube's face at z = -0.5. The
        // centre of that face is projected, not the centre of the cube.
        vec3 centre = cam.WorldToScreenPoint(cube.transform().position() - vec3(0, 0, 0.5f));
        ExpectReddish(PixelAt(pixels, kWidth, static_cast<int>(centre.x), static_cast<int>(centre.y)));
        DrawnRgb corner = PixelAt(pixels, kWidth, kWidth - 2, 2);
        EXPECT_EQ(corner.b, 255);
        EXPECT_LT(corner.r + corner.g, 10);
        DrawnRgb overlay = PixelAt(pixels, kWidth, 4, 4);
        EXPECT_GT(overlay.r + overlay.g + overlay.b, 3 * 245);
        // Both passes share one world. The first camera and cube must be gone before the second
        // pass makes its own, hence the extra step after destroying them.
        Destroy(cam.object());
        Destroy(cube);
        Step();
    }
}

TEST_F(GLDrawing, AChangedMeshIsUploadedAgain) {
    MainCamera(vec3(0, 0, -5), false);
    Object& cube = RedCube(vec3(0));
    Step();
    // The first frame has uploaded what it needs; the next one, with nothing changed, must add
    // nothing to this count.
    long uploads = gl_->uploads();
    Step();
    EXPECT_EQ(gl_->uploads(), uploads);
    // The filter swaps its shared mesh for a copy of its own here. Copy and edit both happen
    // before the next frame, so together they may cost one upload only.
    Mesh& own = cube.Get<MeshFilter>()->mesh();
    for (vec3& v : own.vertices) v += vec3(1.5f, 0, 0);
    own.MarkChanged();
    Step();
    EXPECT_EQ(gl_->uploads(), uploads + 1);
    auto pixels = gl_->ReadPixels(kWidth, kHeight);
    // Moved right, the cube no longer covers the screen centre.
    EXPECT_EQ(PixelAt(pixels, kWidth, kWidth / 2 - 10, kHeight / 2).b, 255);
}

// The whole command: a headless run of a fixture scene writes an upright PNG.
TEST(Screenshot, AHeadlessRunWritesTheLastFrameAsAnUprightPng) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("whittle_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto png = dir / "shot.png", errors = dir / "stderr.txt";
    std::string command = std::string(WHITTLE_BINARY) + " --headless --frames 3 --size 90x160 --assets " +
                          WHITTLE_TEST_FIXTURES + "/render --data-dir " + (dir / "data").string() + " --screenshot " +
                          png.string() + " 2> " + errors.string();
    int status = std::system(command.c_str());
    std::ifstream err(errors);
    std::string message((std::istreambuf_iterator<char>(err)), {});
    // Only a failure that mentions the offscreen context counts as a reason to skip. Any other bad
    // exit status fails below and shows what the program wrote to stderr.
    if (status != 0 && message.find("offscreen") != std::string::npos) GTEST_SKIP() << message;
    ASSERT_EQ(status, 0) << message;

    int w = 0, h = 0, n = 0;
    // Flipping is a setting of stb_image that lasts between loads, so it is turned off for this
    // thread to get the rows in file order, top first.
    stbi_set_flip_vertically_on_load_thread(0);
    // The final 3 asks for three channels whatever the file holds. The loop below adds an opaque
    // alpha so that PixelAt can read the result.
    unsigned char* data = stbi_load(png.string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(data, nullptr);
    std::vector<uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {data[i * 3], data[i * 3 + 1], data[i * 3 + 2], 255});
    stbi_image_free(data);
    ASSERT_EQ(w, 90);
    ASSERT_EQ(h, 160);
    // The cube sits above the screen centre, so in the file (top row first) it is in the upper half.
    ExpectReddish(PixelAt(rgba, w, 45, 43));
    // Row 117 mirrors row 43. An image written upside down would have the cube here and fail both
    // checks.
    EXPECT_EQ(PixelAt(rgba, w, 45, 160 - 43).b, 255);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace whittle::test
