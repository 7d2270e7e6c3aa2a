#pragma once
#include <functional>
#include <memory>

#include "platform/core/WorldSystem.h"
#include "platform/render/RenderBackend.h"

namespace whittle {

// Step 8: gathers every MeshRenderer with a MeshFilter on active objects, seen from the main
// camera, with the key light's shadow frustum, then the interface overlay and debug lines, and
// hands them to its backend.
// The overlay batch and debug lines are cleared after each frame.
class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);

    void Render() override;

    RenderBackend& backend() { return *backend_; }
    // Returns the backend it replaces.
    std::unique_ptr<RenderBackend> SetBackend(std::unique_ptr<RenderBackend> backend);
    // Runs just before the overlay is handed over (a frame counter adds its quads here).
    void SetOverlayHook(std::function<void()> hook) { overlayHook_ = std::move(hook); }

    vec3 lightDirection = glm::normalize(vec3(0.35f, -0.8f, 0.5f));
    Color lightColor{1.0f, 0.97f, 0.92f, 1};
    Color ambientColor{0.45f, 0.45f, 0.5f, 1};
    // Soft shadows of the key light, over what the camera sees up to shadowDistance world units ahead.
    bool shadows = true;
    float shadowDistance = 9;
    int shadowMapSize = 1024;

    // The frame as it would be drawn now, without drawing it.
    RenderFrame Gather() const;

private:
    void AddShadows(RenderFrame& frame) const;

    std::unique_ptr<RenderBackend> backend_;
    std::function<void()> overlayHook_;
};

}  // namespace whittle
