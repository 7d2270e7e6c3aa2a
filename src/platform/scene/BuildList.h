#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace whittle {

// assets/build.json: the scenes by build index (0 is the launch scene) and the tag and layer
// names the scenes may use.
class BuildList {
public:
    // Throws SceneError naming the file and the place.
    static BuildList Load(const std::filesystem::path& file);

    std::vector<std::string> scenes;  // asset paths
    std::vector<std::string> tags;
    std::vector<std::string> layers;
};

}  // namespace whittle
