/*
 * Turns ordered JSON objects into single lines of text and appends them to files, with failures
 * handed back as words and an empty string for success. Append creates the folder, then opens,
 * writes, flushes and closes the file for each line, checking the stream after each step.
 */
#include "platform/services/JsonLines.h"

#ifdef __EMSCRIPTEN__
#include "platform/settings/StorageSync.h"
#endif

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace whittle {
namespace {
namespace fs = std::filesystem;

std::string Dump(const nlohmann::ordered_json& value) {
    // Text from the game may hold broken UTF-8; replacing it beats losing the event.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Reads errno, so call it before anything else can change it; zero leaves the system's text out.
std::string Reason(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + (errno ? std::string(": ") + std::strerror(errno) : "");
}
}  // namespace

std::string JsonLines::Format(const nlohmann::ordered_json& object) {
    std::string line = "{";
    for (const auto& [key, value] : object.items()) {
        // A length above 1 means a pair already follows the brace.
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

    // Cleared so that Reason cannot report an error left by an earlier call.
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out.is_open()) return Reason("could not open", file);
    out << line << '\n';
    out.flush();
    if (!out) return Reason("could not write", file);
    out.close();
    if (!out) return Reason("could not close", file);
#ifdef __EMSCRIPTEN__
    StorageSync::AfterWrite();
#endif
    return {};
}

}  // namespace whittle
