#include "platform/scene/AssetCache.h"

#include <map>

#include "platform/render/Texture.h"

namespace whittle {
namespace {
std::map<std::filesystem::path, std::shared_ptr<whittle::Texture>>& textures() {
    static std::map<std::filesystem::path, std::shared_ptr<whittle::Texture>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<whittle::Texture> AssetCache::Texture(const std::filesystem::path& file, const std::string& assetPath) {
    auto& cache = textures();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    auto tex = whittle::Texture::Load(file);
    tex->assetPath = assetPath;
    cache[file] = tex;
    return tex;
}

void AssetCache::Clear() { textures().clear(); }

}  // namespace whittle
