#pragma once
#include <filesystem>
#include <string>

#include "platform/scene/BuildList.h"

namespace whittle {

// Scenes by build index, as the game asks for them.
class SceneManager {
public:
    // Reads assets/build.json; throws SceneError.
    static void UseBuild(BuildList build);
    static const BuildList& build();

    // Loads at the end of this frame; the last request of a frame wins. A scene file that cannot
    // be loaded is reported on the log and the running scene goes on.
    static void LoadScene(int buildIndex);
    // Loads now (start-up and tests); throws SceneError and leaves the world as it was.
    static void LoadSceneNow(int buildIndex);
    // Opens a scene file that is not in the build (a developer's bench); it has no build index.
    static void LoadSceneFileNow(const std::string& assetPath);

    static int sceneCountInBuildSettings();
    static int activeSceneBuildIndex();
    static void Reset();

private:
    static void LoadFile(const std::filesystem::path& file, int buildIndex);
};

}  // namespace whittle
