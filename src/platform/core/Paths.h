#pragma once
#include <filesystem>

namespace whittle {

// Where the game reads its assets and keeps the player's files.
class Paths {
public:
    static const std::filesystem::path& dataDir();
    static void SetDataDir(std::filesystem::path dir);
    static const std::filesystem::path& assetDir();
    static void SetAssetDir(std::filesystem::path dir);
    // $XDG_DATA_HOME/whittle, else ~/.local/share/whittle.
    static std::filesystem::path DefaultDataDir();
};

}  // namespace whittle
