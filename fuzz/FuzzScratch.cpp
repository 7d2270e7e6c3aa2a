#include "FuzzScratch.h"

#include <fstream>
#include <unistd.h>

namespace whittle::fuzz {

namespace {
// Removed again when the process ends.
// In memory where the system has a tmpfs: file system calls on a disk would be most of a run.
std::filesystem::path ScratchRoot() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

struct OwnedDir {
    std::filesystem::path path = ScratchRoot() / ("whittle-fuzz-" + std::to_string(::getpid()));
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
