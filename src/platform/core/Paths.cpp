#include "platform/core/Paths.h"

#include <cstdlib>

namespace whittle {
namespace {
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
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "whittle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/whittle";
    return std::filesystem::path(".whittle");
}

}  // namespace whittle
