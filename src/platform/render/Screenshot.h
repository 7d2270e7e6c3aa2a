#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace whittle {

// Writes RGBA8 pixels (row 0 at the bottom, as OpenGL reads them) to an upright PNG.
class Screenshot {
public:
    // False, with `problem` set, when the file cannot be written.
    static bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                         std::string& problem);
    // The PNG file's bytes; empty, with `problem` set, when the pixels do not fill the size.
    static std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba,
                                          std::string& problem);
};

}  // namespace whittle
