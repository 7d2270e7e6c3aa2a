#include "platform/services/internal/JsonLines.h"

#include <fcntl.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include "platform/settings/StorageSync.h"
#endif

#include <cerrno>
#include <cstring>
#include <system_error>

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
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Reason(errno == ELOOP ? "will not append through the symlink" : "could not open", file);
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
