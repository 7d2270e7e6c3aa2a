/*
 * Steps a world whose RenderSystem draws into a NullRenderBackend, then reads the recorded frame
 * and draw counts instead of pixels. Pieces and cameras are ordinary objects, so a test sets the
 * scene up, calls Step once and looks at what reached the backend. The overlay batch and debug
 * lines are shared by the whole process, so their state matters between tests.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

class Rendering : public TestWorld {
protected:
    // The raw pointer is taken before the move hands the backend to the render system, which owns
    // it from then on; counts_ only borrows it.
    void SetUp() override {
        TestWorld::SetUp();
        OverlayBatch::instance().Clear();
        auto backend = std::make_unique<NullRenderBackend>();
        counts_ = backend.get();
        render_ = &world().AddSystem<RenderSystem>(std::move(backend));
    }
    Object& Piece(const std::string& name, int subMeshes = 1) {
        Object& o = Make(name);
        auto mesh = std::make_shared<Mesh>(MeshGenerators::Cube());
        // The extra sub-meshes are copies of the first, so Piece("Two parts", 2) has the same
        // triangles in two draws.
        mesh->subMeshes.resize(subMeshes, mesh->subMeshes[0]);
        o.Add<MeshFilter>().sharedMesh = mesh;
        o.Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
        return o;
    }
    Camera& MainCamera() {
        Object& o = Make("Main Camera");
        o.tag = "MainCamera";
        return o.Add<Camera>();
    }
    NullRenderBackend* counts_ = nullptr;
    RenderSystem* render_ = nullptr;
};

TEST_F(Rendering, DrawsEachSubMeshOfActiveRenderersFromTheMainCamera) {
    Camera& cam = MainCamera();
    cam.backgroundColor = Color(0.1f, 0.2f, 0.3f, 1);
    Piece("Two parts", 2);
    Piece("Hidden").SetActive(false);
    Piece("Switched off").Get<MeshRenderer>()->SetEnabled(false);
    Make("No filter").Add<MeshRenderer>();
    Step();
    EXPECT_EQ(counts_->frames(), 1);
    // Both draws come from "Two parts"; the inactive object, the disabled renderer and the
    // renderer without a filter add none.
    EXPECT_EQ(counts_->lastFrameDraws(), 2);
    const RenderFrame& f = counts_->lastFrame();
    EXPECT_TRUE(f.hasCamera);
    EXPECT_EQ(f.background, cam.backgroundColor);
    // Both sub-meshes share the renderer's single material.
    EXPECT_EQ(f.items[0].material, f.items[1].material);
    EXPECT_EQ(f.items[1].subMesh, 1);
}

TEST_F(Rendering, WithoutACameraOnlyTheOverlayIsDrawnAndThenCleared) {
    Piece("Cube");
    DebugDraw::Point(vec3(0));
    // The interface starts each frame's batch afresh, so the quad joins it through the hook.
    render_->SetOverlayHook([] { OverlayBatch::instance().AddQuad(vec2(0), vec2(10), Color(1)); });
    Step();
    // The cube is in the world, but without a camera it gives no draw, while the overlay still
    // counts one.
    EXPECT_EQ(counts_->lastFrameDraws(), 0);
    EXPECT_FALSE(counts_->lastFrame().hasCamera);
    EXPECT_EQ(counts_->overlayDraws(), 1);
    EXPECT_TRUE(OverlayBatch::instance().draws().empty());
    EXPECT_TRUE(DebugDraw::lines().empty());
}

}  // namespace
}  // namespace whittle::test
