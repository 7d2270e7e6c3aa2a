#pragma once

namespace whittle {

// The screen in pixels.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);

    // The scenes' pointer speeds were tuned on a screen this many pixels high.
    static constexpr int kReferenceHeight = 960;
    // A pointer distance in pixels of that reference screen. The cameras keep their view's height
    // on every screen, so a reference pixel covers the same stretch of the world at any size and
    // density: a finger moved along the drawn piece moves a tool as far on a dense phone as in the
    // 540x960 window, where the distance is returned unchanged.
    static float ToReferencePixels(float pixels);
};

}  // namespace whittle
