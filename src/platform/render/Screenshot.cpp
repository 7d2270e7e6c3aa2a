#include "platform/render/Screenshot.h"

#include <stb_image_write.h>

namespace whittle {

bool Screenshot::WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string& problem) {
    if (rgba.size() < static_cast<size_t>(width) * height * 4) {
        problem = "too few pixels for " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    // PNG rows run top to bottom; the alpha channel is dropped so the picture is opaque.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[(static_cast<size_t>(height - 1 - y) * width + x) * 3 + c] =
                    rgba[(static_cast<size_t>(y) * width + x) * 4 + c];
    if (!stbi_write_png(file.string().c_str(), width, height, 3, rgb.data(), width * 3)) {
        problem = "cannot write the screenshot " + file.string();
        return false;
    }
    return true;
}

}  // namespace whittle
