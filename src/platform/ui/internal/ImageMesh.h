#pragma once
#include <vector>

#include "platform/render/OverlayBatch.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRect.h"

namespace whittle {

// The triangles that show an image's filled part over its rectangle, with matching UVs.
class ImageMesh {
public:
    // None: the whole rectangle; Horizontal: from the left edge; Vertical: from the bottom;
    // Radial: a pie clockwise from the top. Nothing at all for an amount of 0.
    static std::vector<OverlayVertex> Build(const ScreenRect& rect, FillMethod method, float fillAmount,
                                            const Color& color);
};

}  // namespace whittle
