#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace whittle {

class Texture;

// Assets are loaded once and shared; they are never changed (objects copy what they change).
class AssetCache {
public:
    static std::shared_ptr<whittle::Texture> Texture(const std::filesystem::path& file, const std::string& assetPath);
    static void Clear();
};

}  // namespace whittle
