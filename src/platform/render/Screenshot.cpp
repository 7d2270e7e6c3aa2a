/*
 * Turns a bottom-up RGBA buffer into PNG bytes in memory and, through WritePng, into a file.
 * EncodePng checks the buffer's size, copies it into a flipped RGB buffer and has stb_image_write
 * feed the result to Append. Empty bytes stand for failure with the reason in `problem`, which
 * WritePng passes on unchanged.
 */
#include "platform/render/Screenshot.h"

#include <fstream>

#include <stb_image_write.h>

namespace whittle {
namespace {
// stb's write callback, where `context` is the vector given to the encoder. It adds to the end, so
// the output may arrive in several pieces.
void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<const uint8_t*>(data);
    static_cast<std::vector<uint8_t>*>(context)->insert(static_cast<std::vector<uint8_t>*>(context)->end(), bytes,
                                                        bytes + size);
}
}  // namespace

std::vector<uint8_t> Screenshot::EncodePng(int width, int height, const std::vector<uint8_t>& rgba,
                                           std::string& problem) {
    // A 2 x 2 picture needs 16 bytes; a longer buffer is accepted and its surplus ignored.
    if (rgba.size() < static_cast<size_t>(width) * height * 4) {
        problem = "too few pixels for " + std::to_string(width) + "x" + std::to_string(height);
        return {};
    }
    // PNG rows run top to bottom; the alpha channel is dropped so the picture is opaque.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    // With a height of 3, source rows 0, 1, 2 land in rows 2, 1, 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[(static_cast<size_t>(height - 1 - y) * width + x) * 3 + c] =
                    rgba[(static_cast<size_t>(y) * width + x) * 4 + c];
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(Append, &png, width, height, 3, rgb.data(), width * 3) || png.empty()) {
        problem = "cannot encode the PNG";
        return {};
    }
    return png;
}

bool Screenshot::WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string& problem) {
    std::vector<uint8_t> png = EncodePng(width, height, rgba, problem);
    if (png.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // One check covers every step: a failed open or write leaves the stream in a failed state, and
    // flushing brings out errors in bytes still buffered, which the destructor would swallow.
    if (!out.flush()) {
        problem = "cannot write the screenshot " + file.string();
        return false;
    }
    return true;
}

}  // namespace whittle
