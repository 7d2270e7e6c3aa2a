#pragma once
#include "platform/render/OverlayBatch.h"
#include "platform/ui/ScreenRect.h"

namespace whittle {

class Font;
class Text;

// The glyph quads of a label laid out in its screen rectangle.
class TextMesh {
public:
    // `scale` is screen pixels per canvas pixel. A draw with the font atlas as a coverage texture.
    static OverlayBatch::Draw Build(const Text& text, const Font& font, const ScreenRect& rect, float scale);
};

}  // namespace whittle
