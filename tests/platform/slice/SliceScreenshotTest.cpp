/*
 * Draws a sliced sphere offscreen and checks by colour that the cut face shows the infill texture
 * while the outside keeps the body colour. The fixture starts drawing or skips the test. The test
 * sets up a camera, a sphere and two materials, slices the sphere, turns the halves apart and runs
 * another frame, whose pixels it reads back. The halves arrive through the OnSliced event, and the
 * colours are sampled where their positions project onto the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Texture.h"
#include "platform/slice/Sliceable.h"
#include "support/OffscreenWorld.h"

namespace whittle::test {
namespace {

// Pale wood with darker growth rings about the middle, so the cap's uvs show.
std::shared_ptr<Texture> RingTexture() {
    auto texture = std::make_shared<Texture>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float r = std::hypot(x - 63.5f, y - 63.5f) / 64;
            // Rings begin at r = 0.22, 0.44, 0.66 and so on, each 0.04 wide. Without r > 0.2 the
            // middle would be dark too, since fmod(r, 0.22) is also below 0.04 there.
            const bool ring = r > 0.2f && std::fmod(r, 0.22f) < 0.04f;
            texture->SetPixel(x, y, ring ? Color(0.75f, 0.55f, 0.3f, 1) : Color(1, 0.93f, 0.72f, 1));
        }
    return texture;
}

// A sliced sphere drawn offscreen, one half showing its cap, the other its skin; the
// picture is kept in /tmp/slice_shot.png.
class SliceShot : public OffscreenWorld {
protected:
    static constexpr int kWidth = 480, kHeight = 320;

    void SetUp() override {
        TestWorld::SetUp();
        // GTEST_SKIP returns from SetUp, so the light is set only once drawing has started.
        if (!StartDrawing(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL context: " << drawProblem_;
        render_->lightDirection = glm::normalize(vec3(0, -0.6f, 1));
    }
};

TEST_F(SliceShot, TheCapOfASlicedSphereShowsTheInfill) {
    Object& eye = Make("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition(vec3(0, 0.4f, -2.6f));
    eye.transform().LookAt(vec3(0));
    Camera& camera = eye.Add<Camera>();
    camera.backgroundColor = Color(0.12f, 0.14f, 0.2f, 1);

    Object& sphere = Make("Sphere");
    sphere.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Sphere(0.5f, 48, 32));
    auto body = std::make_shared<Material>();
    body->SetMainColor(Color(0.85f, 0.42f, 0.12f, 1));
    sphere.Add<MeshRenderer>().sharedMaterials = {body};
    auto infill = std::make_shared<Material>();
    infill->SetMainTexture(RingTexture());
    sphere.Add<Sliceable>().infillConfigurations = {{infill, vec4(0, 0, 1, 1)}};
    Step();

    std::vector<Ref<Object>> pieces;
    sphere.Get<Sliceable>()->OnSliced.Subscribe([&](const std::vector<Ref<Object>>& p) { pieces = p; }, sphere.token());
    ASSERT_TRUE(sphere.Get<Sliceable>()->Slice(vec3(0), vec3(1, 0, 0)));
    ASSERT_EQ(pieces.size(), 2u);
    pieces[0]->transform().SetPosition(vec3(-0.6f, 0, 0));
    pieces[0]->transform().SetRotation(Math::Euler(0, 45, 0));  // its cap faced +x, now half towards the camera
    pieces[1]->transform().SetPosition(vec3(0.6f, 0, 0));
    pieces[1]->transform().SetRotation(Math::Euler(-25, 80, 0));  // its skin towards the camera
    Step();

    const auto rgba = gl_->ReadPixels(kWidth, kHeight);
    std::string problem;
    EXPECT_TRUE(Screenshot::WritePng("/tmp/slice_shot.png", kWidth, kHeight, rgba, problem)) << problem;
    auto at = [&](const vec3& world) {
        const vec3 s = camera.WorldToScreenPoint(world);
        // Four bytes a pixel, kWidth pixels a row: screen point (240, 160) starts at byte (160 *
        // 480 + 240) * 4 = 308160. The point must project inside the picture, as the index is not
        // clamped.
        const uint8_t* p = &rgba[(static_cast<size_t>(s.y) * kWidth + static_cast<size_t>(s.x)) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    const glm::ivec3 cap = at(pieces[0]->transform().position());
    // The cut went through the sphere's origin, so this position lies on the cap. Comparing
    // channels leaves overall brightness out: blue is 0.72 of red in the pale wood but only about
    // 0.14 in the body colour.
    EXPECT_GT(cap.z * 2, cap.x) << "pale infill on the first piece's cap: " << cap.x << "," << cap.y << "," << cap.z;
    const glm::ivec3 skin = at(pieces[1]->transform().position());
    EXPECT_LT(skin.z * 3, skin.x) << "orange skin of the second piece: " << skin.x << "," << skin.y << "," << skin.z;
}

}  // namespace
}  // namespace whittle::test
