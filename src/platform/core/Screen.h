#pragma once

namespace whittle {

// The screen in pixels.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace whittle
