#include "platform/render/NullRenderBackend.h"

namespace whittle {

void NullRenderBackend::DrawFrame(const RenderFrame& frame) {
    ++frames_;
    lastFrameDraws_ = static_cast<long>(frame.items.size());
    draws_ += lastFrameDraws_;
    if (frame.overlay) overlayDraws_ += static_cast<long>(frame.overlay->size());
    last_ = frame;
    last_.overlay = nullptr;  // the batch is cleared after the frame
}

}  // namespace whittle
