#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace whittle {

class Mesh;
class Material;

// Meshes and materials read from scene files, loaded once and shared. Nobody changes them:
// an object that changes its mesh or material works on its own copy.
class RenderAssets {
public:
    // An .obj file; throws std::runtime_error naming the file and line on bad content.
    static std::shared_ptr<const Mesh> ObjMesh(const std::filesystem::path& file);
    // A mesh made from a description (such as a generator's parameters), made once per key.
    static std::shared_ptr<const Mesh> Generated(const std::string& key, const std::function<Mesh()>& make);
    static std::shared_ptr<const Material> SharedMaterial(const std::string& key,
                                                          const std::function<Material()>& make);
    static void Clear();
};

}  // namespace whittle
