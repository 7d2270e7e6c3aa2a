#pragma once
#include <string>

#include "flow/DataManager.h"
#include "platform/core/Paths.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"

namespace whittle::test {

// A level or practice scene opened as `whittle --scene` opens it: the launch scene's services
// first, then the scene itself.
inline void OpenSceneAlone(const std::string& scene) {
    SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
    SceneManager::LoadSceneNow(0);
    DataManager::singleton->PlayAlone(scene);
    SceneManager::LoadSceneFileNow(scene);
}

}  // namespace whittle::test
