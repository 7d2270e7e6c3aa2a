/*
 * Draws a paintable sphere offscreen with OpenGL and reads the picture back to see whether stamps
 * reach the screen. Step runs a frame, ReadPixels fetches it, and world points projected through
 * the main camera pick the pixels to judge. The backend's upload counter shows whether the paint
 * texture is sent again only after a change. Colours are compared by wide margins between
 * channels, which leaves room for shading.
 */
#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/paint/DecalPainter.h"
#include "platform/paint/Paintable.h"
#include "platform/render/Camera.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "support/OffscreenWorld.h"

namespace whittle::test {
namespace {

struct PaintedRgb {
    // Ints rather than bytes, so that failure messages print numbers instead of characters.
    int r, g, b;
};

// Stamps a preview in its first frame update, as a painting tool would while aiming.
class PreviewOnce : public Component {
public:
    // Must be called before the component's first update, which uses the painter without a null
    // check.
    void Aim(DecalPainter& d, const vec3& at) {
        decal = &d;
        place = at;
    }
    // Stamps once, with the preview argument true. Later frames add nothing, so whatever they
    // still show would be a leftover.
    void Update() override {
        if (done) return;
        decal->PointStamp(true, 0, 100, 0, place, Math::Identity());
        done = true;
    }

private:
    DecalPainter* decal = nullptr;
    vec3 place{0};
    bool done = false;
};

// A pale sphere seen from the front, drawn offscreen with OpenGL.
class PaintOnScreen : public OffscreenWorld {
protected:
    static constexpr int kWidth = 320, kHeight = 320;

    void SetUp() override {
        TestWorld::SetUp();
        // Skipping here also skips the test body, so the pointers below are never used while null.
        if (!StartDrawing(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL context: " << drawProblem_;

        Object& cam = Make("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition(vec3(0, 0, -3.2f));
        cam.Add<Camera>().backgroundColor = Color(0.1f, 0.1f, 0.12f, 1);

        Object& ball = Make("ball");
        ball.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Sphere(1, 96, 64));
        auto pale = std::make_shared<Material>();
        pale->SetMainColor(Color(0.9f, 0.85f, 0.7f, 1));
        ball.Add<MeshRenderer>().sharedMaterials = {pale};
        Paintable& paint = ball.Add<Paintable>();
        paint.textureWidth = paint.textureHeight = 1024;
        sphere = &ball;
        decal = &Make("decal").Add<DecalPainter>();
    }
    // Rows follow each other with 4 bytes per pixel. The position is not checked, so callers must
    // pass points that lie on the screen.
    PaintedRgb At(const std::vector<uint8_t>& rgba, int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }

    Object* sphere = nullptr;
    DecalPainter* decal = nullptr;
};

TEST_F(PaintOnScreen, AStampShowsOnTheSphereAndIsUploadedOnlyWhenChanged) {
    Step();
    // Taken after the first frame, which has its own uploads to make, so the checks below compare
    // with a settled count.
    const long uploads = gl_->uploads();
    Step();
    EXPECT_EQ(gl_->uploads(), uploads) << "nothing changed, nothing uploaded";

    // A red spot facing the camera and a blue stroke across the sphere's lower half.
    decal->color = Color(0.85f, 0.1f, 0.1f, 1);
    decal->size = vec3(0.6f, 0.6f, 0.6f);
    decal->PointStamp(false, 0, 100, 0, vec3(0, 0.25f, -1), Math::Identity());
    decal->color = Color(0.1f, 0.2f, 0.9f, 1);
    decal->size = vec3(0.2f, 0.2f, 1.2f);
    decal->LineStamp(false, 0, 100, 0, vec3(-0.8f, -0.45f, -0.6f), vec3(0.8f, -0.45f, -0.6f), Math::Identity());
    Step();
    EXPECT_EQ(gl_->uploads(), uploads + 1) << "the paint texture, once";
    Step();
    EXPECT_EQ(gl_->uploads(), uploads + 1);

    auto pixels = gl_->ReadPixels(kWidth, kHeight);
    std::string problem;
    EXPECT_TRUE(Screenshot::WritePng("/tmp/paint_shot.png", kWidth, kHeight, pixels, problem)) << problem;
    const Camera& cam = *Camera::main();
    // Captures the pixels by reference, so after a new ReadPixels the same lambda samples the new
    // frame.
    auto onScreen = [&](const vec3& world) {
        vec3 s = cam.WorldToScreenPoint(world);
        return At(pixels, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // The points to sample lie on the unit sphere's near side: for x = 0 and y = 0.25, z is
    // -sqrt(1 - 0.0625), about -0.97.
    PaintedRgb spot = onScreen(vec3(0, 0.25f, -0.97f));
    EXPECT_GT(spot.r, spot.g + 80) << "red spot " << spot.r << "," << spot.g << "," << spot.b;
    PaintedRgb stroke = onScreen(vec3(0.3f, -0.45f, -0.84f));
    EXPECT_GT(stroke.b, stroke.r + 80) << "blue stroke " << stroke.r << "," << stroke.g << "," << stroke.b;
    PaintedRgb bare = onScreen(vec3(-0.6f, 0.2f, -0.77f));
    EXPECT_GT(bare.r, 120);
    EXPECT_GT(bare.g, 110) << "unpainted " << bare.r << "," << bare.g << "," << bare.b;

    // A preview stamped in a frame update shows in that frame and is gone from the next.
    decal->color = Color(0.1f, 0.8f, 0.1f, 1);
    decal->size = vec3(0.4f, 0.4f, 0.6f);
    const vec3 place(0.5f, 0.3f, -0.81f);
    // Copied out before the preview is drawn, as the pixels it came from are replaced below.
    const PaintedRgb before = onScreen(place);
    Make("previewer").Add<PreviewOnce>().Aim(*decal, place);
    Step();
    pixels = gl_->ReadPixels(kWidth, kHeight);
    PaintedRgb preview = onScreen(place);
    EXPECT_GT(preview.g, preview.r + 60) << "green preview " << preview.r << "," << preview.g << "," << preview.b;
    // The component has already stamped, so this frame gets no new preview.
    Step();
    pixels = gl_->ReadPixels(kWidth, kHeight);
    PaintedRgb after = onScreen(place);
    // Allows a summed difference of up to 5 in red and green, far below the 60 the preview had to
    // show.
    EXPECT_LT(std::abs(after.r - before.r) + std::abs(after.g - before.g), 6) << "preview gone";
}

}  // namespace
}  // namespace whittle::test
