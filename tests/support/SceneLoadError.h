#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"

namespace whittle::test {

// Loads a scene file's JSON into the world; the loader's message when it refuses it, "" when it loads.
inline std::string SceneLoadError(World& world, const nlohmann::json& scene, const std::string& fileName) {
    try {
        world.Commit(SceneLoader(world).StageJson(scene, fileName));
    } catch (const SceneError& e) {
        return e.what();
    }
    return "";
}

}  // namespace whittle::test
