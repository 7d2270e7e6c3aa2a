#include "platform/services/internal/JsonLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include "platform/settings/StorageSync.h"
#endif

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

std::string ReadAll(int fd) {
    std::string text;
    char buffer[1 << 16];
    off_t at = 0;
    for (ssize_t n; (n = ::pread(fd, buffer, sizeof buffer, at)) > 0; at += n) text.append(buffer, n);
    return text;
}

// A crash mid-append leaves a line without its end; it moves whole to `<file>.torn`, so the
// record stays one object per line and nothing written is lost.
std::string SetTornLineAside(int fd, const fs::path& file) {
    const std::string text = ReadAll(fd);
    const size_t keep = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    fs::path aside = file;
    aside += ".torn";
    int asideFd = ::open(aside.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (asideFd < 0) return Reason("could not open", aside);
    bool kept = AtomicFile::WriteAll(asideFd, text.substr(keep) + '\n') && ::fsync(asideFd) == 0;
    ::close(asideFd);
    if (!kept) return Reason("could not write", aside);
    if (::ftruncate(fd, static_cast<off_t>(keep)) != 0) return Reason("could not cut the torn line off", file);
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
    // One write of the whole line, so a killed process leaves the line whole or absent.
    if (!AtomicFile::WriteAll(fd, line + '\n')) {
        std::string reason = Reason("could not write", file);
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
