#include "platform/settings/Settings.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/StaticState.h"
#include "platform/settings/AtomicFile.h"

namespace whittle {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

constexpr size_t kMaxFileBytes = 1 << 20;

struct Store {
    bool loaded = false;
    fs::path file;
    std::map<std::string, int> values;
    bool crashBeforeRename = false;
    bool inMemory = false;
};

Store& store() {
    static Store s;
    return s;
}

// `settings.json.corrupt`, then `settings.json.corrupt.2`, `.3`, ...: every one is kept.
fs::path CorruptPath(const fs::path& file, int number) {
    fs::path corrupt = file;
    corrupt += ".corrupt";
    if (number > 1) corrupt += "." + std::to_string(number);
    return corrupt;
}

// A rename that never replaces what is there; a folder that cannot say so gets a link and unlink.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef __EMSCRIPTEN__
    // The page's file system has neither renameat2 nor hard links, and the page is its only writer.
    struct stat there;
    if (::lstat(to.c_str(), &there) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
#endif
}

// Renames without replacing a file that is already there; the error of the last try otherwise.
std::optional<fs::path> RenameToFreshCorruptPath(const fs::path& file, std::string& problem) {
    for (int number = 1; number < 10000; ++number) {
        fs::path corrupt = CorruptPath(file, number);
        if (RenameNoReplace(file, corrupt)) return corrupt;
        if (errno == EEXIST) continue;
        problem = "could not keep it aside as " + corrupt.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    problem = "could not keep it aside: too many corrupt files already kept";
    return std::nullopt;
}

// Why `value` is not a stored integer, or nothing when it is one.
std::optional<std::string> NotAnInt(const json& value) {
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)) return std::nullopt;
        return "out of int range";
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number >= lowest && number <= highest) return std::nullopt;
        return "out of int range";
    }
    if (value.is_number_float()) return "a floating-point number, not an integer";
    std::string type = value.type_name();
    return (type == "object" || type == "array" ? "an " : "a ") + type + ", not an integer";
}

// Fills `values` from the file's text; returns what is wrong with it, or nothing. A key of the
// wrong type is dropped alone, with one warning; the others are kept.
std::optional<std::string> Parse(const fs::path& file, const std::string& text, std::map<std::string, int>& values) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {  // a syntax error, or a number too large for a double
        return std::string("not valid JSON (") + error.what() + ")";
    }
    if (!document.is_object()) return std::string("a JSON ") + document.type_name() + ", not an object";
    for (const auto& [key, value] : document.items()) {
        if (auto problem = NotAnInt(value)) {
            Log::Warning("Settings: " + file.string() + ": the value of \"" + key + "\" is " + *problem +
                         "; that key is dropped, the others are kept");
            continue;
        }
        values[key] = value.get<int>();
    }
    return std::nullopt;
}

void SetAside(const fs::path& file, const std::string& problem) {
    std::string failed;
    auto corrupt = RenameToFreshCorruptPath(file, failed);
    std::string kept = corrupt ? "kept aside as " + corrupt->string() : failed;
    Log::Warning("Settings: " + file.string() + " is corrupt: " + problem + "; " + kept +
                 "; starting with no settings");
}

void ReadFile(Store& s) {
    std::error_code error;
    if (!fs::exists(s.file, error)) return;
    std::ifstream in;
    if (fs::is_regular_file(s.file, error)) in.open(s.file, std::ios::binary);
    if (!in.is_open()) {
        Log::Warning("Settings: could not read " + s.file.string() + "; starting with no settings");
        return;
    }
    // A few integers take a few hundred bytes: a file past the limit is not ours to keep
    // rewriting, and is read no further than the limit.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) return SetAside(s.file, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    std::map<std::string, int> values;
    if (auto problem = Parse(s.file, text, values)) return SetAside(s.file, *problem);
    s.values = std::move(values);
}

fs::path DefaultFile() { return Paths::dataDir() / "settings.json"; }

Store& loaded() {
    Store& s = store();
    if (s.loaded) return s;
    s.loaded = true;
    s.file = DefaultFile();
    s.values.clear();
    ReadFile(s);
    return s;
}

std::string Serialize(const std::map<std::string, int>& values) {
    json document = json::object();  // a std::map underneath: keys come out sorted
    for (const auto& [key, value] : values) document[key] = value;
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void Save(const Store& s) {
    if (s.inMemory) return;
    auto stop = s.crashBeforeRename ? AtomicFile::Stop::BeforeRename : AtomicFile::Stop::Never;
    std::string reason = AtomicFile::Write(s.file, Serialize(s.values), stop);
    if (!reason.empty())
        Log::Warning("Settings: could not save " + s.file.string() + ": " + reason + "; the value is kept in memory");
}
}  // namespace

bool Settings::HasKey(const std::string& key) { return loaded().values.count(key) > 0; }

int Settings::GetInt(const std::string& key, int defaultValue) {
    const auto& values = loaded().values;
    auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
}

void Settings::SetInt(const std::string& key, int value) {
    Store& s = loaded();
    s.values[key] = value;
    Save(s);
}

void Settings::DeleteAll() {
    Store& s = loaded();
    s.values.clear();
    std::error_code error;
    if (!s.inMemory) fs::remove(s.file, error);
}

void Settings::Reload() {
    store().loaded = false;
    store().inMemory = false;
    store().values.clear();
}

namespace {
[[maybe_unused]] const bool settingsReload = StaticState::Register(&Settings::Reload);
}  // namespace

void Settings::KeepInMemory() { loaded().inMemory = true; }

fs::path Settings::filePath() { return store().loaded ? store().file : DefaultFile(); }

void Settings::SetCrashBeforeRenameForTests(bool crash) { store().crashBeforeRename = crash; }

}  // namespace whittle
