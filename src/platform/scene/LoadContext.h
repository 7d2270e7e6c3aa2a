#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/CopyMap.h"
#include "platform/scene/SceneError.h"

namespace whittle {

class Object;
class Component;

// What a field reader needs: where it is (for errors) and the objects of the scene by id.
class LoadContext {
public:
    std::string file;
    // Inside a placed prefab, "lathe:" (nested: "kitchen:lathe:"); references look there first.
    std::string scope;
    std::unordered_map<std::string, Object*> objectsById;
    // The first component of the scene being loaded (or of what stays across loads) that passes
    // the test, remembered by the key of the test; set by the loader once every field is read, for
    // the scene checks.
    std::function<const Component*(std::type_index key, const std::function<bool(const Component&)>&)> findInScene;

    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const {
        throw SceneError(file, pointer, problem);
    }
    [[noreturn]] void Expected(const std::string& pointer, const std::string& expected,
                               const nlohmann::json& found) const;
    Object& ResolveObject(const std::string& pointer, const std::string& reference) const;
    // "#id/Type": the component named Type on that object (or a subclass of it).
    Component& ResolveComponent(const std::string& pointer, const std::string& reference,
                                const std::string& typeName) const;
    // An asset path relative to assets/ that stays inside it.
    std::filesystem::path ResolveAsset(const std::string& pointer, const nlohmann::json& value) const;

    static std::string Describe(const nlohmann::json& value);
};

}  // namespace whittle
