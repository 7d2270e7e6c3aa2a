/*
 * Matches the canvas's drawing buffer and Screen to the size the page shows, in device pixels: a
 * box 400 CSS pixels wide at ratio 2.5 gives 1000.
 */
#include "platform/window/WebCanvas.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>

#include <cmath>

#include "platform/core/Screen.h"

namespace whittle {

bool WebCanvas::Fit() {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return false;
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(std::lround(cssWidth * ratio));
    const int height = static_cast<int>(std::lround(cssHeight * ratio));
    if (width <= 0 || height <= 0) return false;
    int current = 0, currentHeight = 0;
    emscripten_get_canvas_element_size("#canvas", &current, &currentHeight);
    const bool changed = current != width || currentHeight != height;
    // Setting a canvas's size clears it, even to the same value, so this waits for a real change.
    if (changed) emscripten_set_canvas_element_size("#canvas", width, height);
    // Screen is compared separately, since it can differ while the buffer already fits.
    if (changed || Screen::width() != width || Screen::height() != height) Screen::SetSize(width, height);
    return changed;
}

}  // namespace whittle
#endif
