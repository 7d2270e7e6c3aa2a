#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace whittle {

// An RGBA8 image readable on the CPU. Pixel row 0 is the image's bottom row.
class Texture {
public:
    Texture(int width, int height, Color fill = Color(1));
    // Loads a PNG or JPEG; throws std::runtime_error naming the file on failure.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    // Bumped by every change, so a renderer knows to upload again.
    uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }

    std::string assetPath;

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 0;
};

}  // namespace whittle
