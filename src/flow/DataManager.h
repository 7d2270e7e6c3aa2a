#pragma once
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

private:
    Sequence NextLevelStream();

    double startTime = 0;
    double levelStartTime = 0;
};

}  // namespace whittle
