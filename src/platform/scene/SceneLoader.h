#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/scene/LoadContext.h"

namespace whittle {

// Builds the objects of a scene file. Everything is made staged, so a bad file leaves nothing
// behind; throws SceneError naming the file, the place, what was expected and what was found.
class SceneLoader {
public:
    struct Names {
        std::vector<std::string> tags;
        std::vector<std::string> layers;
    };

    explicit SceneLoader(World& world, Names names = {}) : world_(world), names_(std::move(names)) {}

    // Staged roots of the file; the caller commits or discards them.
    std::vector<Object*> Stage(const std::filesystem::path& file);
    std::vector<Object*> StageJson(const nlohmann::json& scene, const std::string& fileName);
    // Stage, then commit.
    std::vector<Object*> Load(const std::filesystem::path& file);

private:
    Object& CreateObject(const nlohmann::json& j, const std::string& at, Object* parent,
                         std::vector<std::pair<const nlohmann::json*, std::string>>& componentsToFill);
    void ReadTransform(Object& o, const nlohmann::json& j, const std::string& at);
    void FillComponent(Component& c, const nlohmann::json& j, const std::string& at);
    void CheckName(const std::vector<std::string>& allowed, const std::string& kind, const nlohmann::json& value,
                   const std::string& at);

    World& world_;
    Names names_;
    LoadContext ctx_;
    std::vector<Component*> created_;
    std::vector<Object*> staged_;
};

}  // namespace whittle
