#include "platform/window/FpsCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Screen.h"
#include "platform/render/OverlayBatch.h"

namespace whittle {
namespace {
// Seven segments per digit: a top, b top right, c bottom right, d bottom, e bottom left,
// f top left, g middle.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void DrawDigit(int digit, vec2 origin, float unit, const Color& color) {
    auto& batch = OverlayBatch::instance();
    float w = unit * 3, h = unit * 5, t = unit;
    const vec2 boxes[7][2] = {{{0, h - t}, {w, h}},
                              {{w - t, h / 2}, {w, h}},
                              {{w - t, 0}, {w, h / 2}},
                              {{0, 0}, {w, t}},
                              {{0, 0}, {t, h / 2}},
                              {{0, h / 2}, {t, h}},
                              {{0, h / 2 - t / 2}, {w, h / 2 + t / 2}}};
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit] & (1 << s)) batch.AddQuad(origin + boxes[s][0], origin + boxes[s][1], color);
}
}  // namespace

void FpsCounter::Tick(double realSeconds) {
    elapsed_ += realSeconds;
    ++frames_;
    if (elapsed_ >= 0.5 - 1e-9) {
        shown_ = static_cast<int>(std::lround(frames_ / elapsed_));
        elapsed_ = 0;
        frames_ = 0;
    }
}

void FpsCounter::Draw() const {
    // Digits about a fortieth of the screen high, so the rate reads on a phone as on a desktop.
    const float unit = std::max(3.0f, std::round(Screen::height() / 200.0f)), margin = unit * 3;
    std::string text = std::to_string(shown_);
    float width = text.size() * unit * 4 - unit;
    // The top right corner: the game keeps its settings button top left.
    vec2 origin(Screen::width() - margin - width, Screen::height() - margin - unit * 5);
    auto& batch = OverlayBatch::instance();
    batch.AddQuad(origin - vec2(unit), origin + vec2(width + unit, unit * 6), Color(0, 0, 0, 0.5f));
    for (char c : text) {
        DrawDigit(c - '0', origin, unit, Color(1, 1, 0.6f, 1));
        origin.x += unit * 4;
    }
}

}  // namespace whittle
