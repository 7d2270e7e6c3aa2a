#pragma once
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

}  // namespace whittle::test
