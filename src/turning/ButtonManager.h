#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace whittle {

// Highlights the tool button of the selected brush.
class ButtonManager : public Component {
public:
    std::vector<Ref<Image>> open;  // one highlight per brush index

    void Active(int brush);
    // The tool buttons' calls, one per brush index.
    void Active0() { Active(0); }
    void Active1() { Active(1); }
    void Active2() { Active(2); }
    void Active3() { Active(3); }
};

}  // namespace whittle
