/*
 * Holds an image as RGBA bytes, four to a pixel, and converts single pixels to and from float
 * colours. Load has stb_image decode a file into the same layout and copies it in whole. GetPixel
 * and SetPixel share the index (y * width + x) * 4, but a read outside the image takes the nearest
 * edge pixel while a write there is ignored.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include <stb_image.h>

namespace whittle {
namespace {
// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp comes first because
// converting a float beyond the byte's range is undefined.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4) {
    // Filling goes through SetPixel, which bumps the version each time, so a new 2 x 2 texture
    // starts at version 4.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(x, y, fill);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load_thread(1);  // row 0 at the bottom
    // The final 4 asks for four channels whatever the file holds, so the copy below can count on w
    // * h * 4 bytes.
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!data) throw std::runtime_error(file.string() + ": cannot read image (" + stbi_failure_reason() + ")");
    auto tex = std::make_shared<Texture>(w, h);
    std::copy(data, data + static_cast<size_t>(w) * h * 4, tex->pixels_.begin());
    stbi_image_free(data);
    return tex;
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.x);
    p[1] = ToByte(c.y);
    p[2] = ToByte(c.z);
    p[3] = ToByte(c.w);
    ++version_;
}

}  // namespace whittle
