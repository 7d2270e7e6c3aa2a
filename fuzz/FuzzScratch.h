#pragma once
#include <filesystem>
#include <string_view>

namespace whittle::fuzz {

// A folder of this process for the files a target writes, made once and reused.
class FuzzScratch {
public:
    static const std::filesystem::path& Dir();
    static void Write(const std::filesystem::path& file, std::string_view content);
};

}  // namespace whittle::fuzz
