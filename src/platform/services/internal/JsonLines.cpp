#include "platform/services/internal/JsonLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include "platform/settings/StorageSync.h"
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/settings/AtomicFile.h"

namespace whittle {
namespace {
namespace fs = std::filesystem;

std::string Dump(const nlohmann::ordered_json& value) {
    // Text from the game may hold broken UTF-8; replacing it beats losing the event.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Reason(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + (errno ? std::string(": ") + std::strerror(errno) : "");
}

bool EndsInTornLine(int fd) {
    struct stat info {};
    char last = '\n';
    return ::fstat(fd, &info) == 0 && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n';
}

constexpr size_t kChunk = 1 << 16;

// Where the torn last line begins: just after the last '\n', read backwards a chunk at a time so
// a long file is never held in memory.
off_t TornLineStart(int fd, off_t size) {
    char buffer[kChunk];
    for (off_t end = size; end > 0;) {
        const off_t begin = end > off_t(kChunk) ? end - off_t(kChunk) : 0;
        const ssize_t n = ::pread(fd, buffer, static_cast<size_t>(end - begin), begin);
        if (n <= 0) return 0;
        for (ssize_t i = n; i-- > 0;)
            if (buffer[i] == '\n') return begin + i + 1;
        end = begin;
    }
    return 0;
}

// Copies [from, to) of `in` to `out`, a chunk at a time.
bool CopyRange(int in, off_t from, off_t to, int out) {
    char buffer[kChunk];
    for (off_t at = from; at < to;) {
        const ssize_t n = ::pread(in, buffer, static_cast<size_t>(std::min<off_t>(to - at, off_t(kChunk))), at);
        if (n <= 0 || !AtomicFile::WriteAll(out, std::string(buffer, static_cast<size_t>(n)))) return false;
        at += n;
    }
    return true;
}

// A crash mid-append leaves a line without its end; it moves whole to `<file>.torn`, so the
// record stays one object per line and nothing written is lost.
std::string SetTornLineAside(int fd, const fs::path& file) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Reason("could not read the size of", file);
    const off_t keep = TornLineStart(fd, info.st_size);
    fs::path aside = file;
    aside += ".torn";
    int asideFd = ::open(aside.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (asideFd < 0) return Reason("could not open", aside);
    bool kept =
        CopyRange(fd, keep, info.st_size, asideFd) && AtomicFile::WriteAll(asideFd, "\n") && ::fsync(asideFd) == 0;
    ::close(asideFd);
    if (!kept) return Reason("could not write", aside);
    if (::ftruncate(fd, keep) != 0) return Reason("could not cut the torn line off", file);
    Log::Warning("JsonLines: the torn last line of " + file.string() + " was moved to " + aside.string());
    return {};
}
}  // namespace

std::string JsonLines::Format(const nlohmann::ordered_json& object) {
    std::string line = "{";
    for (const auto& [key, value] : object.items()) {
        if (line.size() > 1) line += ", ";
        line += Dump(key) + ": " + Dump(value);
    }
    return line + "}";
}

std::string JsonLines::Append(const fs::path& file, const std::string& line) {
    std::error_code error;
    const fs::path folder = file.parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) return "could not create folder " + folder.string() + ": " + error.message();

    // Never through a symlink: the line goes to this file or nowhere.
    errno = 0;
    int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Reason(errno == ELOOP ? "will not append through the symlink" : "could not open", file);
    if (EndsInTornLine(fd)) {
        if (std::string reason = SetTornLineAside(fd, file); !reason.empty()) {
            ::close(fd);
            return reason;
        }
    }
    // One write of the whole line, so a killed process leaves the line whole or absent; a write
    // that comes up short (a full disk) is cut back, so the line is absent then too.
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    if (!AtomicFile::WriteAll(fd, line + '\n')) {
        std::string reason = Reason("could not write", file);
        if (sized && ::ftruncate(fd, before.st_size) == 0) reason += "; the part of the line written was cut off";
        else if (sized) reason += "; the part of the line written could not be cut off";
        ::close(fd);
        return reason;
    }
    if (::close(fd) != 0) return Reason("could not close", file);
#ifdef __EMSCRIPTEN__
    StorageSync::AfterWrite();
#endif
    return {};
}

}  // namespace whittle
