#pragma once
#include "platform/render/RenderBackend.h"

namespace whittle {

// Draws nothing and touches no GPU: headless runs and tests. It counts what it was given.
class NullRenderBackend : public RenderBackend {
public:
    void DrawFrame(const RenderFrame& frame) override;

    long frames() const { return frames_; }
    long draws() const { return draws_; }  // sub-mesh draws over all frames
    long overlayDraws() const { return overlayDraws_; }
    long lastFrameDraws() const { return lastFrameDraws_; }
    const RenderFrame& lastFrame() const { return last_; }

private:
    long frames_ = 0, draws_ = 0, overlayDraws_ = 0, lastFrameDraws_ = 0;
    RenderFrame last_;
};

}  // namespace whittle
