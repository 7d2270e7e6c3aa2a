#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace whittle {

// The analytics files: one flat JSON object per line, appended as events happen.
class JsonLines {
public:
    // `{"key": value, "key": value}` in the object's order; values written by nlohmann.
    static std::string Format(const nlohmann::ordered_json& object);
    // Opens, writes `line` and '\n' in one write, closes (creating the folder), so a crash loses
    // at most this line. A torn last line left by an earlier crash first moves to `<file>.torn`.
    // Returns an empty string on success, else the reason, in words.
    static std::string Append(const std::filesystem::path& file, const std::string& line);
};

}  // namespace whittle
