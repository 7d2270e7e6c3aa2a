#pragma once
#include <memory>

#include "platform/core/Math.h"

namespace whittle {

class GLRenderBackend;

// Draws a scene switch's cover into the backend's target: keeps a copy of the picture just drawn,
// puts it back, and lays a flat colour over it. Create it with the context current; destroy it
// before the context goes.
class ScreenCover {
public:
    explicit ScreenCover(GLRenderBackend& backend);
    ~ScreenCover();

    // Copies the target's picture of `width` x `height` pixels.
    void Keep(int width, int height);
    // The kept picture back into the target.
    void PutBack();
    // `color` over the whole target, `share` of the way from what it holds (0) to the colour (1).
    void Draw(const Color& color, float share, int width, int height);

private:
    struct State;
    GLRenderBackend& backend_;
    std::unique_ptr<State> state_;
};

}  // namespace whittle
