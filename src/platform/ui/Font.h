#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace whittle {

class Texture;

// A TrueType face baked once into an atlas texture whose red channel is coverage.
// Metrics are in atlas pixels, y up from the baseline.
class Font {
public:
    struct Glyph {
        vec2 uvMin, uvMax;  // in the atlas, row 0 at the bottom
        vec2 offset;        // bottom-left corner of the glyph box from the pen, on the baseline
        vec2 size;
        float advance = 0;
    };

    static constexpr float kBakedSize = 48;  // pixel height of the atlas glyphs

    // DejaVuSans or DejaVuSans-Bold from the font folder; null (warned once on the log) when the
    // file is missing or unreadable.
    static const Font* Get(bool bold);
    static void SetDirectory(std::filesystem::path directory);
    static const std::filesystem::path& directory();
    // Forgets loaded fonts and past failures (tests, a changed folder).
    static void ClearCache();

    // Throws std::runtime_error naming the file when it cannot be read or baked.
    explicit Font(const std::filesystem::path& file);

    // Null for characters the atlas does not hold.
    const Glyph* Find(char32_t character) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative: below the baseline
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

private:
    static constexpr char32_t kFirst = 32, kLast = 255;  // printable ASCII and Latin-1

    std::shared_ptr<Texture> atlas_;
    std::vector<Glyph> glyphs_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace whittle
