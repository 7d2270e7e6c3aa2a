#include "platform/settings/AtomicFile.h"

#ifdef __EMSCRIPTEN__
#include "platform/settings/StorageSync.h"
#endif

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace whittle {
namespace {
namespace fs = std::filesystem;

// Closes the descriptor it holds when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // True when the descriptor closed cleanly (close can report a late write error).
    bool Close() {
        if (fd_ < 0) return true;
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

std::string Reason(const std::string& what, const fs::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

bool WriteAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

std::string WriteAndSync(const fs::path& path, const std::string& contents) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) return Reason("could not open", path, errno);
    if (!WriteAll(fd.get(), contents)) return Reason("could not write", path, errno);
    if (::fsync(fd.get()) != 0) return Reason("could not sync", path, errno);
    if (!fd.Close()) return Reason("could not close", path, errno);
    return {};
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}
}  // namespace

fs::path AtomicFile::TemporaryPath(const fs::path& file) {
    fs::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

std::string AtomicFile::Write(const fs::path& file, const std::string& contents, Stop stop) {
    std::error_code error;
    const fs::path folder = file.parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) return "could not create folder " + folder.string() + ": " + error.message();

    const fs::path temporary = TemporaryPath(file);
    if (std::string reason = WriteAndSync(temporary, contents); !reason.empty()) {
        fs::remove(temporary, error);
        return reason;
    }
    if (stop == Stop::BeforeRename) return {};
    fs::rename(temporary, file, error);
    if (error) {
        std::string reason = "could not rename " + temporary.string() + " to " + file.string() + ": " +
                             error.message();
        fs::remove(temporary, error);
        return reason;
    }
    SyncFolder(folder);
#ifdef __EMSCRIPTEN__
    StorageSync::AfterWrite();
#endif
    return {};
}

}  // namespace whittle
