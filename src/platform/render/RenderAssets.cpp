/*
 * Keeps one process-wide map for each asset type, from a text key to a shared read-only asset, and
 * makes an asset only when its key is not there yet. Meshes from files and from generators share a
 * map, so prefixes keep their keys apart.
 */
#include "platform/render/RenderAssets.h"

#include <map>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ObjLoader.h"

namespace whittle {
namespace {
template <class T>
std::map<std::string, std::shared_ptr<const T>>& cache() {
    static std::map<std::string, std::shared_ptr<const T>> c;
    return c;
}

template <class T>
std::shared_ptr<const T> Cached(const std::string& key, const std::function<T()>& make) {
    auto& c = cache<T>();
    if (auto it = c.find(key); it != c.end()) return it->second;
    // Made before it is stored: when `make` throws, nothing is cached and the next request tries
    // again.
    auto made = std::make_shared<const T>(make());
    c.emplace(key, made);
    return made;
}
}  // namespace

std::shared_ptr<const Mesh> RenderAssets::ObjMesh(const std::filesystem::path& file) {
    return Cached<Mesh>("obj:" + file.string(), [&] { return ObjLoader::Load(file); });
}

std::shared_ptr<const Mesh> RenderAssets::Generated(const std::string& key, const std::function<Mesh()>& make) {
    return Cached<Mesh>("generated:" + key, make);
}

std::shared_ptr<const Material> RenderAssets::SharedMaterial(const std::string& key,
                                                             const std::function<Material()>& make) {
    return Cached<Material>(key, make);
}

// Drops the cache's own references; an asset still held elsewhere lives on.
void RenderAssets::Clear() {
    cache<Mesh>().clear();
    cache<Material>().clear();
}

}  // namespace whittle
