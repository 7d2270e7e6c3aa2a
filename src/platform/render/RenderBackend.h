#pragma once
#include "platform/render/RenderFrame.h"

namespace whittle {

// Turns a gathered frame into pixels (or, for the null backend, into counts).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void DrawFrame(const RenderFrame& frame) = 0;
};

}  // namespace whittle
