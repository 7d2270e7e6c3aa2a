/*
 * Bakes a TrueType file into one atlas texture and a glyph table, and caches one font per weight.
 * Get looks in the cache, then builds a Font, whose constructor reads, checks and bakes the file
 * or throws; Get turns the throw into a remembered failure. Baking works with y down, so both the
 * pixels and the glyph boxes are flipped to y up here, and the two flips must stay in step.
 */
#include "platform/ui/Font.h"

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace whittle {
namespace {
constexpr int kAtlasWidth = 1024, kAtlasHeight = 512;

// Both maps are keyed by the bold flag. The fonts are owned here; callers of Get hold plain
// pointers.
struct FontCache {
    std::filesystem::path directory = "/usr/share/fonts/truetype/dejavu";
    std::map<bool, std::unique_ptr<Font>> loaded;
    std::map<bool, bool> failed;
};
FontCache& cache() {
    static FontCache c;
    return c;
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open the font file");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// stb bakes with row 0 at the top; our textures keep row 0 at the bottom.
std::shared_ptr<Texture> AtlasFrom(const std::vector<unsigned char>& coverage) {
    auto atlas = std::make_shared<Texture>(kAtlasWidth, kAtlasHeight, Color(0));
    auto& pixels = atlas->pixels();
    for (int y = 0; y < kAtlasHeight; ++y)
        for (int x = 0; x < kAtlasWidth; ++x) {
            // Atlas row 0 takes baked row 511, the last one.
            unsigned char c = coverage[size_t(kAtlasHeight - 1 - y) * kAtlasWidth + x];
            size_t at = (size_t(y) * kAtlasWidth + x) * 4;
            // Coverage goes into all four channels.
            pixels[at] = pixels[at + 1] = pixels[at + 2] = pixels[at + 3] = c;
        }
    atlas->MarkChanged();
    return atlas;
}

Font::Glyph GlyphFrom(const stbtt_bakedchar& b) {
    Font::Glyph g;
    // The baked box's lower edge y1 becomes the smaller v: y0 = 0 and y1 = 64 give v from 0.875 to
    // 1.
    g.uvMin = {b.x0 / float(kAtlasWidth), 1 - b.y1 / float(kAtlasHeight)};
    g.uvMax = {b.x1 / float(kAtlasWidth), 1 - b.y0 / float(kAtlasHeight)};
    g.size = {float(b.x1 - b.x0), float(b.y1 - b.y0)};
    // yoff runs down from the baseline to the box's top, so the bottom is -yoff minus the height:
    // yoff -30 with height 34 puts it at -4, below the baseline.
    g.offset = {b.xoff, -b.yoff - g.size.y};
    g.advance = b.xadvance;
    return g;
}
}  // namespace

Font::Font(const std::filesystem::path& file) {
    std::vector<unsigned char> data = ReadBytes(file);
    stbtt_fontinfo info;
    // An empty file skips the stb call and fails through the same check as a bad one.
    int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset))
        throw std::runtime_error(file.string() + ": not a TrueType font");
    std::vector<unsigned char> coverage(size_t(kAtlasWidth) * kAtlasHeight);
    // One entry per character from kFirst to kLast inclusive, 224 in all; Find relies on this
    // order.
    std::vector<stbtt_bakedchar> baked(kLast - kFirst + 1);
    int rows = stbtt_BakeFontBitmap(data.data(), offset, kBakedSize, coverage.data(), kAtlasWidth, kAtlasHeight,
                                    int(kFirst), int(baked.size()), baked.data());
    // A result of zero or less means that not every glyph found room, and a partial atlas is
    // refused.
    if (rows <= 0) throw std::runtime_error(file.string() + ": the glyphs do not fit the font atlas");
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
    ascent_ = ascent * scale;
    descent_ = descent * scale;
    lineGap_ = lineGap * scale;
    for (const stbtt_bakedchar& b : baked) glyphs_.push_back(GlyphFrom(b));
    atlas_ = AtlasFrom(coverage);
    atlas_->assetPath = file.string();
}

const Font::Glyph* Font::Find(char32_t character) const {
    // The bounds check must come first, as the index is the distance from kFirst: 'A' (65) is
    // entry 33.
    if (character < kFirst || character > kLast) return nullptr;
    return &glyphs_[character - kFirst];
}

const Font* Font::Get(bool bold) {
    FontCache& c = cache();
    if (auto it = c.loaded.find(bold); it != c.loaded.end()) return it->second.get();
    // A failed face is not tried again until ClearCache, which keeps the log to one warning.
    // Looking up a weight for the first time inserts false.
    if (c.failed[bold]) return nullptr;
    std::filesystem::path file = c.directory / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    try {
        auto font = std::make_unique<Font>(file);
        return (c.loaded[bold] = std::move(font)).get();
    } catch (const std::exception& e) {
        c.failed[bold] = true;
        Log::Warning(std::string(e.what()) + "; text in this face is not drawn");
        return nullptr;
    }
}

// Clears the cache too, as its fonts and failures belong to the old folder.
void Font::SetDirectory(std::filesystem::path directory) {
    cache().directory = std::move(directory);
    ClearCache();
}

const std::filesystem::path& Font::directory() { return cache().directory; }

// Destroys the fonts, so pointers that Get returned earlier must not be used afterwards.
void Font::ClearCache() {
    cache().loaded.clear();
    cache().failed.clear();
}

}  // namespace whittle
