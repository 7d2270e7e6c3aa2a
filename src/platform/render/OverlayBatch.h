#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace whittle {

class Texture;

struct OverlayVertex {
    vec2 position;  // screen pixels, origin bottom left
    vec2 uv;
    Color color;
};

// What the interface draws over the 3D view this frame: triangle lists in screen pixels, in
// drawing order. The interface fills it in its render step; the renderer draws and clears it.
class OverlayBatch {
public:
    struct Draw {
        std::vector<OverlayVertex> triangles;  // three vertices per triangle
        std::shared_ptr<Texture> texture;      // null: plain colour
        bool alphaTexture = false;             // the texture's red channel is coverage (font atlas)
    };

    static OverlayBatch& instance();
    void Add(Draw draw) { draws_.push_back(std::move(draw)); }
    void AddQuad(const vec2& min, const vec2& max, const Color& color, std::shared_ptr<Texture> texture = nullptr,
                 const vec2& uvMin = {0, 0}, const vec2& uvMax = {1, 1});
    const std::vector<Draw>& draws() const { return draws_; }
    void Clear() { draws_.clear(); }

private:
    std::vector<Draw> draws_;
};

}  // namespace whittle
