#include "platform/settings/AtomicFile.h"

#ifdef __EMSCRIPTEN__
#include "platform/settings/StorageSync.h"
#endif

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

namespace whittle {
namespace {
namespace fs = std::filesystem;

// Closes the descriptor it holds when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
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

}  // namespace

namespace {
AtomicFile::Writer& writer() {
    static AtomicFile::Writer w = nullptr;
    return w;
}

bool& syncs() {
    static bool sync = true;
    return sync;
}
}  // namespace

void AtomicFile::SetWriterForTests(Writer w) { writer() = w; }

void AtomicFile::SetSyncForTests(bool sync) { syncs() = sync; }

bool AtomicFile::WriteAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t written = writer() ? writer()(fd, data, left) : ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

namespace {

// A fresh file beside `file`: created exclusively, so neither a symlink nor an existing file is
// ever followed or truncated.
Descriptor CreateTemporary(const fs::path& file, fs::path& path) {
    const std::string prefix = AtomicFile::TemporaryPath(file).string() + "." + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string name = prefix + std::to_string(attempt);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            path = name;
            return Descriptor(fd);
        }
        if (errno != EEXIST) break;
    }
    return Descriptor(-1);
}

// The process that wrote `<file>.tmp.<pid>.<n>`, or 0 when the name carries none.
pid_t WriterOf(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() + 1 || name[prefix.size()] != '.') return 0;
    const char* digits = name.c_str() + prefix.size() + 1;
    char* end = nullptr;
    errno = 0;
    long pid = std::strtol(digits, &end, 10);
    if (errno != 0 || end == digits || *end != '.' || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return 0;
    return static_cast<pid_t>(pid);
}

// A temporary file is another process's write in progress while that process runs and the file
// is young; anything else (ours, a dead writer's, one without a writer, an old one) a crash left.
bool IsStale(const fs::directory_entry& entry, const std::string& prefix) {
    const pid_t writer = WriterOf(entry.path().filename().string(), prefix);
    if (writer == 0 || writer == ::getpid()) return true;
    if (::kill(writer, 0) != 0 && errno == ESRCH) return true;
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) != 0) return false;
    return std::time(nullptr) - info.st_mtime > AtomicFile::kStaleSeconds;
}

// Temporary files left by a crash; unlinking never touches what a symlink points to.
void RemoveLeftovers(const fs::path& file) {
    const std::string prefix = AtomicFile::TemporaryPath(file).filename().string();
    std::error_code error;
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        auto status = entry.symlink_status(error);
        if ((fs::is_regular_file(status) || fs::is_symlink(status)) && IsStale(entry, prefix))
            fs::remove(entry.path(), error);
    }
}

std::string WriteAndSync(const fs::path& file, const std::string& contents, fs::path& path) {
    Descriptor fd = CreateTemporary(file, path);
    if (!fd.valid()) return Reason("could not create a temporary file beside", file, errno);
    if (!AtomicFile::WriteAll(fd.get(), contents)) return Reason("could not write", path, errno);
    if (syncs() && ::fsync(fd.get()) != 0) return Reason("could not sync", path, errno);
    if (!fd.Close()) return Reason("could not close", path, errno);
    return {};
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolder(const fs::path& folder) {
    if (!syncs()) return;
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

    fs::path temporary;
    if (std::string reason = WriteAndSync(file, contents, temporary); !reason.empty()) {
        if (!temporary.empty()) fs::remove(temporary, error);
        return reason;
    }
    if (stop == Stop::BeforeRename) return {};
    fs::rename(temporary, file, error);
    if (error) {
        std::string reason = "could not rename " + temporary.string() + " to " + file.string() + ": " + error.message();
        fs::remove(temporary, error);
        return reason;
    }
    SyncFolder(folder);
    RemoveLeftovers(file);
#ifdef __EMSCRIPTEN__
    StorageSync::AfterWrite();
#endif
    return {};
}

}  // namespace whittle
