/*
 * Keeps the data folder and the asset folder, each in a static built on first use, and turns asset
 * paths into real files. AssetFile checks the text of a path first, then resolves links and ".."
 * against the asset folder, and lets through only what still lies under it. A refusal returns
 * nothing and puts the reason in problem.
 */
#include "platform/core/Paths.h"

#include <algorithm>
#include <cstdlib>

namespace whittle {
namespace {
// What Linux allows of a path and of one name in it.
constexpr size_t kMaxPath = 4096;
constexpr size_t kMaxName = 255;

// The environment is read once, at the first call. Later calls hand out the same object, so a
// reference taken earlier sees what SetDataDir assigns.
std::filesystem::path& dataDirValue() {
    static std::filesystem::path dir = Paths::DefaultDataDir();
    return dir;
}
std::filesystem::path& assetDirValue() {
    static std::filesystem::path dir = WHITTLE_ASSET_DIR;
    return dir;
}
}  // namespace

const std::filesystem::path& Paths::dataDir() { return dataDirValue(); }
void Paths::SetDataDir(std::filesystem::path dir) { dataDirValue() = std::move(dir); }
const std::filesystem::path& Paths::assetDir() { return assetDirValue(); }
void Paths::SetAssetDir(std::filesystem::path dir) { assetDirValue() = std::move(dir); }

std::filesystem::path Paths::DefaultDataDir() {
    // A variable set to an empty text counts as unset, so the next choice is tried.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "whittle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/whittle";
    // With neither variable, the folder is relative to the working directory.
    return std::filesystem::path(".whittle");
}

std::optional<std::filesystem::path> Paths::AssetFile(const std::filesystem::path& relative, std::string& problem) {
    const std::string text = relative.string();
    // Joining an absolute path to the root would replace the root, and an empty one would name the
    // folder itself.
    if (relative.empty() || relative.is_absolute()) {
        problem = "the asset path \"" + text + "\" must be relative to assets/";
        return std::nullopt;
    }
    // The system would read the path only up to a zero character, and check something else.
    if (text.find('\0') != std::string::npos) {
        problem = "the asset path \"" + text + "\" holds a zero character";
        return std::nullopt;
    }
    // Refused before the system is asked, whichever folders of the path exist.
    if (text.size() > kMaxPath) {
        problem = "the asset path \"" + text.substr(0, 64) + "...\" is longer than " + std::to_string(kMaxPath) +
                  " characters";
        return std::nullopt;
    }
    for (const auto& part : relative)
        if (part.native().size() > kMaxName) {
            problem =
                "the asset path \"" + text + "\" has a name longer than " + std::to_string(kMaxName) + " characters";
            return std::nullopt;
        }
    std::error_code error;
    // The root is resolved too, so both paths are compared in the same form. The weak variant
    // accepts a file that does not exist, so a result does not prove there is one.
    std::filesystem::path root = std::filesystem::weakly_canonical(assetDir(), error);
    std::filesystem::path full;
    if (!error) full = std::filesystem::weakly_canonical(root / relative, error);
    if (error) {
        problem = "the asset path \"" + text + "\" cannot be resolved: " + error.message();
        return std::nullopt;
    }
    // Compared name by name, not as text: with root /a/assets, /a/assets/x.png uses up the whole
    // root and passes, while /a/assets2/x.png stops at the last name and is refused.
    auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (rootEnd != root.end()) {
        problem = "the asset path \"" + text + "\" leaves assets/";
        return std::nullopt;
    }
    return full;
}

}  // namespace whittle
