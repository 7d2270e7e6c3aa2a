#pragma once
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace whittle::test {

// An object of a scene file by its id, searched through the children too.
inline nlohmann::json* FindObject(nlohmann::json& objects, const std::string& id) {
    for (nlohmann::json& o : objects) {
        if (o.value("id", "") == id) return &o;
        if (o.contains("children"))
            if (nlohmann::json* inner = FindObject(o["children"], id)) return inner;
    }
    return nullptr;
}

inline nlohmann::json& ComponentOf(nlohmann::json& scene, const std::string& id, const std::string& type) {
    nlohmann::json* o = FindObject(scene["objects"], id);
    if (!o) throw std::logic_error("no object " + id);
    for (nlohmann::json& c : (*o)["components"])
        if (c["type"] == type) return c;
    throw std::logic_error("no " + type + " on " + id);
}

inline nlohmann::json ReadSceneJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Level scene 1 with its first variant laid out flat: the objects every variant shares, then the road
// prefab's objects, so a test can spoil one object of the real level and load it as one file.
inline nlohmann::json FlatLevelOne(const std::filesystem::path& assets) {
    nlohmann::json level = ReadSceneJson(assets / "scenes/level1.json");
    nlohmann::json road = ReadSceneJson(assets / "prefabs/road.json");
    nlohmann::json flat = {{"objects", nlohmann::json::array()}};
    for (const nlohmann::json& o : level["objects"])
        if (!o.contains("prefab") && o.value("id", "") != "variants") flat["objects"].push_back(o);
    for (const nlohmann::json& o : road["objects"][0]["children"]) flat["objects"].push_back(o);
    return flat;
}

}  // namespace whittle::test
