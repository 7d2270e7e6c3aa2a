/*
 * Loads each texture once and hands the same shared object to later requests for an equal path. A
 * request looks in the map, then checks the size in the image header, and only then loads and
 * stores. A load that throws leaves the map as it was, so the next request tries again.
 */
#include "platform/scene/AssetCache.h"

#include <map>
#include <stdexcept>
#include <string>

#include <stb_image.h>

#include "platform/render/Texture.h"

namespace whittle {
namespace {
constexpr int kMaxSide = 8192;

std::map<std::filesystem::path, std::shared_ptr<whittle::Texture>>& textures() {
    static std::map<std::filesystem::path, std::shared_ptr<whittle::Texture>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<whittle::Texture> AssetCache::Texture(const std::filesystem::path& file, const std::string& assetPath) {
    auto& cache = textures();
    // A hit ignores `assetPath`: the texture keeps the one from its first load.
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    // An image header may claim any size; it is checked before the pixels are allocated.
    int width = 0, height = 0, channels = 0;
    // A side of 8192 passes and 8193 is refused. An unreadable header falls through to Load, which
    // throws with stb's reason.
    if (stbi_info(file.string().c_str(), &width, &height, &channels) && (width > kMaxSide || height > kMaxSide))
        throw std::runtime_error(file.string() + ": the image is " + std::to_string(width) + " x " +
                                 std::to_string(height) + ", more than " + std::to_string(kMaxSide) + " a side");
    auto tex = whittle::Texture::Load(file);
    tex->assetPath = assetPath;
    cache[file] = tex;
    return tex;
}

// Drops only the cache's own references: textures held elsewhere live on, and a later request
// loads a fresh copy.
void AssetCache::Clear() { textures().clear(); }

}  // namespace whittle
