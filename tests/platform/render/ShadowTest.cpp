#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/internal/ShadowFrustum.h"
#include "support/OffscreenWorld.h"

namespace whittle::test {
namespace {

// A white floor seen from above, a block floating over it and the key light's soft shadow.
class Shadows : public OffscreenWorld {
protected:
    static constexpr int kWidth = 160, kHeight = 160;

    void SetUp() override {
        TestWorld::SetUp();
        if (!StartDrawing(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL context: " << drawProblem_;
        Object& eye = Make("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition(vec3(0, 6, -0.01f));
        eye.transform().LookAt(vec3(0));
        camera = &eye.Add<Camera>();
        Shape("Floor", MeshGenerators::Plane(vec2(20), 1), vec3(0));
        block = &Shape("Block", MeshGenerators::Cube(vec3(0.8f)), vec3(0, 1, 0));
        // Slanted, so that the shadow falls clear of the block as the camera sees it.
        render_->lightDirection = glm::normalize(vec3(1, -1, 0));
    }
    Object& Shape(const std::string& name, Mesh mesh, const vec3& at) {
        Object& o = Make(name);
        o.transform().SetPosition(at);
        o.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(std::move(mesh));
        auto white = std::make_shared<Material>();
        white->SetMainColor(Color(1));
        o.Add<MeshRenderer>().sharedMaterials = {white};
        return o;
    }
    // The floor's brightness at a world point on it, summed over red, green and blue.
    int FloorAt(const vec3& world) {
        vec3 screen = camera->WorldToScreenPoint(world);
        const uint8_t* p = &pixels[(static_cast<size_t>(screen.y) * kWidth + static_cast<size_t>(screen.x)) * 4];
        return p[0] + p[1] + p[2];
    }
    // Where the light through the block's middle meets the floor.
    vec3 ShadowCentre() const {
        vec3 d = render_->lightDirection, from = block->transform().position();
        return from + d * (-from.y / d.y);
    }
    void Draw() {
        Step();
        pixels = gl_->ReadPixels(kWidth, kHeight);
    }

    Camera* camera = nullptr;
    Object* block = nullptr;
    std::vector<uint8_t> pixels;
};

TEST_F(Shadows, TheFloorIsDarkerUnderTheBlockThanBesideItAndOnlyWhenShadowsAreOn) {
    const vec3 under = ShadowCentre(), beside = under + vec3(1.6f, 0, 0);
    Draw();
    EXPECT_LT(FloorAt(under), FloorAt(beside) - 120) << "a shadow under the block";
    render_->shadows = false;
    Draw();
    EXPECT_NEAR(FloorAt(under), FloorAt(beside), 6) << "a flat lit floor without shadows";
}

TEST_F(Shadows, TheShadowsEdgeIsASoftBandNotAStep) {
    render_->shadowMapSize = 256;  // coarse texels, so the filtered band is a few pixels wide here
    Draw();
    const vec3 centre = ShadowCentre();
    const int dark = FloorAt(centre), lit = FloorAt(centre + vec3(1.6f, 0, 0));
    int between = 0;
    for (float x = 0.5f; x <= 1.1f; x += 0.01f) {
        int v = FloorAt(centre + vec3(x, 0, 0));
        if (v > dark + 20 && v < lit - 20) ++between;
    }
    EXPECT_GE(between, 3) << "a few texels of half shadow across the block's edge";
}

TEST_F(Shadows, PiecesThatSayNoAndPiecesOnTheInterfaceCastNone) {
    const vec3 under = ShadowCentre(), beside = under + vec3(1.6f, 0, 0);
    block->Get<MeshRenderer>()->castShadows = false;
    Draw();
    EXPECT_NEAR(FloorAt(under), FloorAt(beside), 6) << "castShadows off";
    block->Get<MeshRenderer>()->castShadows = true;
    Object& anchor = Make("Slot anchor");
    anchor.layer = "UI";
    block->transform().SetParent(&anchor.transform(), true);
    Draw();
    EXPECT_NEAR(FloorAt(under), FloorAt(beside), 6) << "resting on an interface anchor";
}

// The light's box holds what the camera sees up to the distance, and follows the camera in whole texels.
TEST(ShadowFrustum, HoldsTheViewUpToTheDistanceAndMovesInWholeTexels) {
    const vec3 light = glm::normalize(vec3(0.35f, -0.8f, 0.5f));
    const mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 0.5625f, 0.3f, 1000.0f);
    auto fit = [&](const vec3& eye) {
        mat4 view = glm::lookAtLH(eye, eye + vec3(0, -0.4f, 1), vec3(0, 1, 0));
        return ShadowFrustum::Fit(projection * view, eye, glm::normalize(vec3(0, -0.4f, 1)), light, 9, 1024);
    };
    const mat4 box = fit(vec3(0, 2, -2));
    for (float depth : {0.5f, 4.0f, 8.5f})
        for (float side : {-0.5f, 0.5f}) {
            vec3 seen = vec3(0, 2, -2) + glm::normalize(vec3(side, -0.4f, 1)) * depth;
            vec4 p = box * vec4(seen, 1);
            EXPECT_LE(std::abs(p.x), 1.0f);
            EXPECT_LE(std::abs(p.y), 1.0f);
            EXPECT_LE(std::abs(p.z), 1.0f);
        }
    const mat4 moved = fit(vec3(0.003f, 2, -2));
    const float texel = 2.0f / 1024;
    for (int axis : {0, 1}) {
        float shift = (moved[3][axis] - box[3][axis]) / texel;
        EXPECT_NEAR(shift, std::round(shift), 1e-2f) << "axis " << axis;
    }
}

}  // namespace
}  // namespace whittle::test
