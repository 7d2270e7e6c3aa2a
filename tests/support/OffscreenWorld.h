#pragma once
#include <memory>
#include <string>

#include "platform/core/Screen.h"
#include "platform/render/GLRenderBackend.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace whittle::test {

// A test world that draws with OpenGL into an offscreen framebuffer of its own size.
class OffscreenWorld : public TestWorld {
protected:
    // Call from SetUp: false (with drawProblem_ saying why) where there is no OpenGL here.
    bool StartDrawing(int width, int height) {
        context_ = OffscreenContext::Create(width, height, drawProblem_);
        if (!context_) return false;
        Screen::SetSize(width, height);
        auto backend = std::make_unique<GLRenderBackend>();
        backend->SetTarget(context_->framebuffer());
        gl_ = backend.get();
        render_ = &world().AddSystem<RenderSystem>(std::move(backend));
        return true;
    }
    void TearDown() override {
        world_.reset();  // GL objects go while the context is still there
        context_.reset();
        TestWorld::TearDown();
    }

    std::unique_ptr<OffscreenContext> context_;
    GLRenderBackend* gl_ = nullptr;
    RenderSystem* render_ = nullptr;
    std::string drawProblem_;
};

}  // namespace whittle::test
