#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace whittle {

// The folder `--shots` writes into. It is new or empty when the run starts, is not a symlink, and
// every picture is a new file created inside it: never through a symlink, never over a file.
class ShotFolder {
public:
    ShotFolder() = default;
    ShotFolder(const ShotFolder&) = delete;
    ShotFolder& operator=(const ShotFolder&) = delete;
    ~ShotFolder();

    // What is wrong with using `dir`, without writing anything.
    static std::optional<std::string> Check(const std::filesystem::path& dir);
    // Creates the folder if need be and holds it open; false with `problem` set.
    bool Open(const std::filesystem::path& dir, std::string& problem);
    // `name` becomes a plain file name: anything but letters, digits, '-' and '_' turns into '_'.
    bool Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string& problem);
    bool open() const { return fd_ >= 0; }

private:
    std::filesystem::path dir_;
    int fd_ = -1;
};

}  // namespace whittle
