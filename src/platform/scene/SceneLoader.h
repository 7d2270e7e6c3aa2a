#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/scene/LoadContext.h"

namespace whittle {

// Builds the objects of a scene file. Everything is made staged, so a bad file leaves nothing
// behind; throws SceneError naming the file, the place, what was expected and what was found.
// Files nest at most 256 levels deep, and a scene expands to at most 100,000 objects.
//
// An object may instead place a prefab: {"prefab": "prefabs/lathe.json", "id": "lathe", "transform":
// {...}, "overrides": {"brush/BrushController": {"speed": 3}}, "children": [...]}. The prefab file
// holds one root object; its ids live in the instance's scope ("#lathe:brush" from outside),
// references inside it find the instance's own objects first, and overrides are read in the
// placing file, after the prefab's own values.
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
    // Where a piece of JSON came from, for its errors and its references.
    struct Origin {
        std::string file;
        std::string scope;  // "" in the scene file, "lathe:" inside the prefab placed as "lathe"
    };
    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
        std::string at;
        Origin origin;
    };

    std::vector<Object*> StageObjects(const nlohmann::json& scene);
    const Component* FindInScene(const std::function<bool(const Component&)>& test) const;
    // depth: 1 for the file's top objects, one more for each child and each placed prefab.
    Object& CreateObject(const nlohmann::json& j, const std::string& at, Object* parent, const Origin& origin,
                         size_t depth);
    Object& PlacePrefab(const nlohmann::json& j, const std::string& at, Object* parent, const Origin& origin,
                        size_t depth);
    const nlohmann::json& LoadPrefab(const std::filesystem::path& file);
    void ReadOverrides(const nlohmann::json& overrides, const std::string& at, const Origin& placing,
                       const std::string& innerScope);
    void ReadTransform(Object& o, const nlohmann::json& j, const std::string& at);
    void AddComponents(Object& o, const nlohmann::json& list, const std::string& at, const Origin& origin);
    void FillComponent(const PendingFields& pending);
    void Enter(const Origin& origin);
    void Discard();
    void CheckName(const std::vector<std::string>& allowed, const std::string& kind, const nlohmann::json& value,
                   const std::string& at);

    World& world_;
    Names names_;
    LoadContext ctx_;
    std::vector<PendingFields> fields_;
    std::vector<PendingFields> overrides_;
    std::vector<Object*> staged_;
    std::unordered_map<std::type_index, const Component*> found_;  // what the scene checks found, by type
    std::map<std::filesystem::path, nlohmann::json> prefabs_;      // kept while their fields wait to be read
    std::vector<std::filesystem::path> placing_;                   // prefab files being placed, to refuse loops
};

}  // namespace whittle
