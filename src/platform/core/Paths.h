#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace whittle {

// Where the game reads its assets and keeps the player's files.
class Paths {
public:
    static const std::filesystem::path& dataDir();
    static void SetDataDir(std::filesystem::path dir);
    static const std::filesystem::path& assetDir();
    static void SetAssetDir(std::filesystem::path dir);
    // The file an asset path names, or nothing (with the reason) when the path is not relative or
    // leads out of the asset folder, through ".." or a link.
    static std::optional<std::filesystem::path> AssetFile(const std::filesystem::path& relative, std::string& problem);
    // $XDG_DATA_HOME/whittle, else ~/.local/share/whittle.
    static std::filesystem::path DefaultDataDir();
};

}  // namespace whittle
