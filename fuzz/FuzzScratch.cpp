#include "FuzzScratch.h"

#include <fstream>
#include <unistd.h>

namespace whittle::fuzz {

namespace {
// Removed again when the process ends.
struct OwnedDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("whittle-fuzz-" + std::to_string(::getpid()));
    OwnedDir() { std::filesystem::create_directories(path); }
    ~OwnedDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
}  // namespace

const std::filesystem::path& FuzzScratch::Dir() {
    static const OwnedDir dir;
    return dir.path;
}

void FuzzScratch::Write(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace whittle::fuzz
