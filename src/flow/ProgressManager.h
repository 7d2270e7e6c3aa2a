#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace whittle {

// The top progress bar: which station of the level is active and which are done.
class ProgressManager : public Component {
public:
    Ref<Object> barMain;
    std::vector<Ref<Image>> done;
    std::vector<Ref<Image>> active;
    Ref<Image> bar;

    static Ref<ProgressManager> singleton;

    void Awake() override;
    void ActivePart(int i);
    // The level's stations are all done (the farewell): every marker turns green.
    void Finish();
};

}  // namespace whittle
