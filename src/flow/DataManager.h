#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// The level progression: starts the outside services, counts the levels, reports every level
// and level part, and loads the level scene. It lives across scene loads.
class DataManager : public Component {
public:
    static Ref<DataManager> singleton;

    void Awake() override;
    void Start() override;

    void NextPart(int i);
    void NextLevel();
    // A scene opened on its own (`--scene`): it is already loaded, and each level end loads it
    // again in place of build index 1.
    void PlayAlone(std::string sceneFile);
    bool playsAlone() const { return !aloneScene_.empty(); }
    // At the end of this frame: build index 1, or the scene opened alone.
    void LoadLevelScene();

private:
    Sequence NextLevelStream(bool loadLevelScene);

    double startTime = 0;       // game seconds at the last reported level part start
    double levelStartTime = 0;  // game seconds at the last level start
    std::string aloneScene_;
    bool levelEnding_ = false;  // between a level's end and the next level scene's load
};

}  // namespace whittle
