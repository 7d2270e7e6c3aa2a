#pragma once
#include <memory>

#include "platform/render/GLRenderBackend.h"
#include "platform/render/RenderBackend.h"

namespace whittle {

// The headless renderer: it draws with OpenGL only in the frames that ask for it (a screenshot, a
// shot), so the other frames cost no GPU time.
class OnDemandBackend : public RenderBackend {
public:
    explicit OnDemandBackend(std::unique_ptr<GLRenderBackend> gl) : gl_(std::move(gl)) {}

    void DrawFrame(const RenderFrame& frame) override {
        if (gl_ && drawNext_) gl_->DrawFrame(frame);
        drawNext_ = false;
    }
    // The next frame is drawn; false where there is no OpenGL.
    bool DrawNextFrame() { return drawNext_ = gl_ != nullptr; }
    GLRenderBackend* gl() const { return gl_.get(); }

private:
    std::unique_ptr<GLRenderBackend> gl_;
    bool drawNext_ = false;
};

}  // namespace whittle
