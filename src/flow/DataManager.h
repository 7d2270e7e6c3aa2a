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

private:
    Sequence NextLevelStream(bool loadLevelScene);
    void LoadLevelScene();

    double startTime = 0;
    double levelStartTime = 0;
    std::string aloneScene_;
};

}  // namespace whittle
