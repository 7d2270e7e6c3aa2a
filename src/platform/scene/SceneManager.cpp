/*
 * Keeps the build's scene list and the running scene's index in one static record, and swaps
 * scenes through LoadFile. LoadSceneNow and LoadSceneFileNow turn an index or asset path into a
 * file and throw when it cannot be loaded, while LoadScene defers the same work to the world and
 * logs the error instead. UseBuild has to come first for loading by index.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/StaticState.h"
#include "platform/core/World.h"
#include "platform/scene/SceneLoader.h"

namespace whittle {
namespace {
struct Scenes {
    BuildList build;
    // -1 means that no scene of the build is running.
    int active = -1;
};
Scenes& scenes() {
    static Scenes s;
    return s;
}
}  // namespace

void SceneManager::UseBuild(BuildList build) { scenes().build = std::move(build); }
const BuildList& SceneManager::build() { return scenes().build; }

void SceneManager::LoadSceneNow(int buildIndex) {
    const BuildList& b = scenes().build;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(b.scenes.size()))
        throw SceneError("assets/build.json", "/scenes",
                         "there is no scene of build index " + std::to_string(buildIndex));
    LoadFile(Paths::assetDir() / b.scenes[buildIndex], buildIndex);
}

// Staged first: a bad file must not end the running scene.
void SceneManager::LoadFile(const std::filesystem::path& file, int buildIndex) {
    const BuildList& b = scenes().build;
    World& world = World::current();
    auto roots = SceneLoader(world, {b.tags, b.layers}).Stage(file);
    world.EndScene();
    // Set before Commit, so code that runs from the commit on reads the new index.
    scenes().active = buildIndex;
    world.Commit(roots);
}

void SceneManager::LoadSceneFileNow(const std::string& assetPath) {
    std::string problem;
    auto file = Paths::AssetFile(assetPath, problem);
    if (!file) throw SceneError(assetPath, "", problem);
    LoadFile(*file, -1);
}

void SceneManager::LoadScene(int buildIndex) {
    // The index is checked when the request runs, not here, so a bad one shows up in the log.
    World::current().RequestLoad([buildIndex] {
        try {
            LoadSceneNow(buildIndex);
        } catch (const std::exception& e) {
            Log::Error(std::string("cannot load the scene: ") + e.what());
        }
    });
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(scenes().build.scenes.size()); }
int SceneManager::activeSceneBuildIndex() { return scenes().active; }
void SceneManager::Reset() { scenes() = Scenes{}; }

namespace {
[[maybe_unused]] const bool scenesReset = StaticState::Register(&SceneManager::Reset);
}  // namespace

}  // namespace whittle
