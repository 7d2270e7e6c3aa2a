/*
 * Turns the current world into a RenderFrame once per Render and hands it to the backend. Gather
 * fills in the screen size, light and time, then, if there is a main camera, its matrices, one
 * item per submesh, the debug lines and the shadow matrix. Render calls Gather, runs the overlay
 * hook, points the frame at the shared overlay batch and draws. It then empties the batch and the
 * debug lines, so whatever is added to either lasts for one drawn frame.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/internal/ShadowFrustum.h"

namespace whittle {
namespace {
// Pieces resting on the interface's anchors sit a step in front of the camera: a shadow of theirs
// would fall on the stations as a dark blot with nothing above it.
bool OnInterface(const Object& object) {
    static const Layer kUI("UI");
    // The object itself is tested first, then its ancestors, so a piece on another layer still
    // counts when it hangs under an interface anchor.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t->object().layer == kUI) return true;
    return false;
}

void AddRenderer(const MeshRenderer& renderer, std::vector<RenderItem>& items) {
    const MeshFilter* filter = renderer.object().Get<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const mat4 toWorld = renderer.object().transform().localToWorldMatrix();
    // Sparks and shreds are too small and quick for a shadow: they would only speckle the bench.
    const bool castsShadow =
        renderer.castShadows && !renderer.object().Get<ParticleSystem>() && !OnInterface(renderer.object());
    const auto& materials = renderer.sharedMaterials;
    const int subMeshes = static_cast<int>(filter->sharedMesh->subMeshes.size());
    for (int i = 0; i < subMeshes; ++i) {
        std::shared_ptr<const Material> material;
        // With fewer materials than submeshes the last one repeats: two materials over four
        // submeshes are used as 0, 1, 1, 1. With none at all the item carries a null material.
        if (!materials.empty()) material = materials[std::min<size_t>(i, materials.size() - 1)];
        items.push_back({filter->sharedMesh, i, material, toWorld, castsShadow});
    }
}

void AddCamera(const Camera& camera, RenderFrame& frame) {
    frame.hasCamera = true;
    frame.view = camera.worldToCameraMatrix();
    frame.projection = camera.projectionMatrix();
    frame.cameraPosition = camera.transform().position();
    frame.cameraForward = camera.transform().forward();
    frame.orthographic = camera.orthographic;
    frame.background = camera.backgroundColor;
}
}  // namespace

void RenderSystem::AddShadows(RenderFrame& frame) const {
    frame.shadows = shadows;
    frame.shadowMapSize = shadowMapSize;
    // With shadows off the frame still says so, but its shadow matrix stays at the default, so
    // check the flag before using it.
    if (!shadows) return;
    frame.shadowViewProjection = ShadowFrustum::Fit(frame.projection * frame.view, frame.cameraPosition,
                                                    frame.cameraForward, lightDirection, shadowDistance, shadowMapSize);
}

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

std::unique_ptr<RenderBackend> RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // After the swap the parameter holds the old backend, so the caller decides when that one is
    // destroyed. A non-null backend must be in place whenever Render or backend() runs, as both
    // dereference it.
    std::swap(backend, backend_);
    return backend;
}

RenderFrame RenderSystem::Gather() const {
    RenderFrame frame;
    frame.width = Screen::width();
    frame.height = Screen::height();
    frame.lightDirection = lightDirection;
    frame.lightColor = lightColor;
    frame.ambientColor = ambientColor;
    frame.time = static_cast<float>(Time::time());
    if (const Camera* camera = Camera::main()) {
        // Must run before AddShadows, which reads the view, projection, position and forward
        // vector stored here.
        AddCamera(*camera, frame);
        for (const MeshRenderer* r : World::current().FindComponents<MeshRenderer>())
            if (r->isActiveAndEnabled()) AddRenderer(*r, frame.items);
        frame.lines = DebugDraw::lines();
        AddShadows(frame);
    }
    return frame;
}

void RenderSystem::Render() {
    RenderFrame frame = Gather();
    if (overlayHook_) overlayHook_();
    // The frame takes a pointer to the batch's draws, so the batch may be cleared only once
    // DrawFrame has returned.
    frame.overlay = &OverlayBatch::instance().draws();
    backend_->DrawFrame(frame);
    OverlayBatch::instance().Clear();
    DebugDraw::Clear();
}

}  // namespace whittle
