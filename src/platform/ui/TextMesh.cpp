/*
 * Turns a label into textured triangles for the overlay. The UTF-8 text is decoded to code points
 * and split into lines, then each line is measured, aligned and walked glyph by glyph. Glyph
 * metrics stay in atlas pixels until the factor k brings them to screen pixels.
 */
#include "platform/ui/TextMesh.h"

#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace whittle {
namespace {
// Malformed bytes become U+FFFD, which the atlas does not hold, so they are skipped.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char lead = s[i];
        // The lead byte's high bits tell how many continuation bytes follow, -1 if it cannot start
        // a character. For E2 82 AC, E2 gives 2 and keeps the bits 2; adding six bits per byte
        // makes 0x20AC, the euro sign.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = s[i + k];
            ok = ok && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : 0xFFFD);
        // After a bad continuation byte only the lead is skipped, so C3 41 still yields the A.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

std::vector<std::vector<char32_t>> SplitLines(const std::vector<char32_t>& chars) {
    // Starts with one line, so empty text gives one empty line and a trailing newline adds
    // another.
    std::vector<std::vector<char32_t>> lines(1);
    for (char32_t c : chars) {
        if (c == U'\n') lines.emplace_back();
        else lines.back().push_back(c);
    }
    return lines;
}

// The width is in atlas pixels; characters the font lacks count nothing, just as Build draws
// nothing for them.
float LineWidth(const std::vector<char32_t>& line, const Font& font) {
    float width = 0;
    for (char32_t c : line)
        if (const Font::Glyph* g = font.Find(c)) width += g->advance;
    return width;
}

float LineStart(float width, const ScreenRect& rect, TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left: return rect.min.x;
        case TextAlignment::Right: return rect.max.x - width;
        case TextAlignment::Center: break;
    }
    return rect.center().x - width * 0.5f;
}

void AddGlyph(std::vector<OverlayVertex>& out, const Font::Glyph& g, const vec2& pen, float k, const Color& color) {
    vec2 mn = pen + g.offset * k, mx = mn + g.size * k;
    OverlayVertex a{mn, g.uvMin, color}, b{{mx.x, mn.y}, {g.uvMax.x, g.uvMin.y}, color};
    OverlayVertex c{mx, g.uvMax, color}, d{{mn.x, mx.y}, {g.uvMin.x, g.uvMax.y}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
}
}  // namespace

OverlayBatch::Draw TextMesh::Build(const Text& text, const Font& font, const ScreenRect& rect, float scale) {
    OverlayBatch::Draw draw{{}, font.atlas(), true};
    float k = text.fontSize * scale / Font::kBakedSize;  // screen pixels per atlas pixel
    auto lines = SplitLines(DecodeUtf8(text.text));
    float lineHeight = font.lineHeight() * k;
    // The block of lines sits in the middle; the first baseline is one ascent below its top.
    float top = rect.center().y + lineHeight * lines.size() * 0.5f;
    // With y pointing up, two lines of height 20 centred on 100 have their top at 120.
    float baseline = top - font.ascent() * k;
    for (const auto& line : lines) {
        vec2 pen(LineStart(LineWidth(line, font) * k, rect, text.alignment), baseline);
        for (char32_t c : line)
            if (const Font::Glyph* g = font.Find(c)) {
                // A glyph without area, such as a blank, adds no triangles but still moves the
                // pen.
                if (g->size.x > 0 && g->size.y > 0) AddGlyph(draw.triangles, *g, pen, k, text.color);
                pen.x += g->advance * k;
            }
        baseline -= lineHeight;
    }
    return draw;
}

}  // namespace whittle
