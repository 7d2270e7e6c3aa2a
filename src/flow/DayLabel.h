#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace whittle {

// Shows the day the customer comes on, "Day N", N the level count of the stored settings.
class DayLabel : public Component {
public:
    Ref<Text> text;

    void OnEnable() override;
};

}  // namespace whittle
