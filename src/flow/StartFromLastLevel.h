#pragma once
#include "platform/core/Component.h"

namespace whittle {

// A launch scene that resumes the level scene whose build index is stored under "CurrentLevel".
class StartFromLastLevel : public Component {
public:
    void Awake() override;
    void Start() override;

private:
    Sequence StartLastLevel();

    int lastLevel = 0;
};

}  // namespace whittle
