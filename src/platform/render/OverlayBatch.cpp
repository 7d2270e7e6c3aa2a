/*
 * Turns screen rectangles into pairs of triangles and queues them in a batch shared by the whole
 * process, one draw for each quad.
 */
#include "platform/render/OverlayBatch.h"

namespace whittle {

OverlayBatch& OverlayBatch::instance() {
    static OverlayBatch batch;
    return batch;
}

void OverlayBatch::AddQuad(const vec2& mn, const vec2& mx, const Color& color, std::shared_ptr<Texture> texture,
                           const vec2& uvMin, const vec2& uvMax) {
    // Corners run a, b, c, d around the rectangle, so both triangles share the diagonal a to c.
    OverlayVertex a{mn, uvMin, color}, b{{mx.x, mn.y}, {uvMax.x, uvMin.y}, color};
    OverlayVertex c{mx, uvMax, color}, d{{mn.x, mx.y}, {uvMin.x, uvMax.y}, color};
    Add({{a, b, c, a, c, d}, std::move(texture), false});
}

}  // namespace whittle
