#pragma once

namespace whittle {

// The page's canvas at the display's own density: its drawing buffer is its CSS box times
// devicePixelRatio, and Screen follows it. Only the web build has a page.
class WebCanvas {
public:
    // Resizes the drawing buffer when the box or the ratio changed; true when it did.
    static bool Fit();
};

}  // namespace whittle
