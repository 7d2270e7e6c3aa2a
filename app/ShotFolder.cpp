/*
 * Writes pictures into a folder that it holds open as a descriptor. Check refuses an unsuitable
 * path without changing anything, Open creates and opens the folder, and Write needs a successful
 * Open, since it creates its files relative to that descriptor. No existing file is replaced.
 */
#include "ShotFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace whittle {
namespace fs = std::filesystem;

namespace {
// "Level 3/start" becomes "Level_3_start", so a name cannot lead into another folder. Two names
// may become the same one, and the second Write then fails.
std::string PlainName(const std::string& name) {
    std::string plain = name;
    for (char& c : plain)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return plain;
}

// A write may take fewer bytes than it was offered, so each round goes on from what is done.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

ShotFolder::~ShotFolder() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> ShotFolder::Check(const fs::path& dir) {
    std::error_code ec;
    auto status = fs::symlink_status(dir, ec);
    // A missing folder is fine, as Open creates it.
    if (!fs::exists(status)) return std::nullopt;
    if (fs::is_symlink(status)) return "--shots: " + dir.string() + " is a symlink; give the folder itself";
    if (!fs::is_directory(status)) return "--shots: " + dir.string() + " is a file, not a folder";
    if (!fs::is_empty(dir, ec) || ec)
        return "--shots: " + dir.string() +
               " is not empty; shots go into a new or empty folder, so none replaces a file";
    return std::nullopt;
}

bool ShotFolder::Open(const fs::path& dir, std::string& problem) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Refuses a symlink as the last part, even one put there after Check.
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) {
        problem = "--shots: cannot open the folder " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    dir_ = dir;
    return true;
}

bool ShotFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string& problem) {
    const std::string file = PlainName(name) + ".png";
    int fd = ::openat(fd_, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "--shots: cannot create " + (dir_ / file).string() + ": " + std::strerror(errno);
        return false;
    }
    bool written = WriteAll(fd, bytes);
    // Some file systems report a failed write only on closing, so this counts as a failure too.
    if (::close(fd) != 0) written = false;
    if (!written) problem = "--shots: cannot write " + (dir_ / file).string();
    return written;
}

}  // namespace whittle
