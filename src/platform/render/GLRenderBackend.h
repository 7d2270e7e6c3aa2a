#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace whittle {

// Draws with OpenGL 3.3 core into the current context's framebuffer (or the one set by
// SetTarget). Meshes and textures are uploaded again when their version changes.
// Create it with the context current; destroy it before the context goes.
class GLRenderBackend : public RenderBackend {
public:
    // Throws std::runtime_error when the shaders do not build.
    GLRenderBackend();
    ~GLRenderBackend() override;

    void DrawFrame(const RenderFrame& frame) override;
    // Overlay triangles over what the target holds now, without clearing it.
    void DrawOver(const std::vector<OverlayBatch::Draw>& overlay, int width, int height);
    // The framebuffer to draw into; 0 is the window's.
    void SetTarget(unsigned framebuffer);
    unsigned target() const;
    // RGBA8 pixels of the target, row 0 at the bottom.
    std::vector<uint8_t> ReadPixels(int width, int height) const;
    long uploads() const;  // mesh and texture uploads so far

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace whittle
