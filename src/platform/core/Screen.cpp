/*
 * Keeps one process-wide screen size, 540x960 until set and again after a static reset, and scales
 * pointer distances by its height.
 */
#include "platform/core/Screen.h"

#include <algorithm>

#include "platform/core/StaticState.h"

namespace whittle {
namespace {
struct ScreenSize {
    int width = 540, height = 960;
};
ScreenSize& screen() {
    static ScreenSize s;
    return s;
}
}  // namespace

int Screen::width() { return screen().width; }
int Screen::height() { return screen().height; }
void Screen::SetSize(int width, int height) { screen() = {width, height}; }

float Screen::ToReferencePixels(float pixels) {
    // On a screen 1920 high, 100 pixels give 50. A height of 0 counts as 1, which avoids dividing
    // by zero.
    return pixels * (static_cast<float>(kReferenceHeight) / static_cast<float>(std::max(height(), 1)));
}

namespace {
[[maybe_unused]] const bool screenResets = StaticState::Register([] { screen() = ScreenSize{}; });
}  // namespace

}  // namespace whittle
