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

    int lastLevel = 0;  // build index of the stored scene, 1 or more
};

}  // namespace whittle
