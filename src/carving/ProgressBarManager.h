#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/ui/Image.h"

namespace whittle {

class CarvingController;

// The coverage bar: half the painted share of the piece, half the share of finished carvings;
// shows the done button once it passes 0.75.
class ProgressBarManager : public Component {
public:
    Ref<Image> bar;
    Ref<ChangeCounter> counter;
    Ref<Object> doneButton;
    float maxCount = 1;                           // changed texels that count as fully painted; greater than 0
    float percent = 0;                            // changed texels / maxCount, from 0; not capped at 1
    std::vector<Ref<CarvingController>> carvers;  // at least one

    void Update() override;
    float CarversPercent() const;

private:
    bool once = true;
};

}  // namespace whittle
