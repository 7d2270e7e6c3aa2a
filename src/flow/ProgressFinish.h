#pragma once
#include "platform/core/Component.h"

namespace whittle {

// Switched on with the farewell: the progress bar shows every station of the level as done.
class ProgressFinish : public Component {
public:
    void OnEnable() override;
};

}  // namespace whittle
