#pragma once
#include "flow/FigureAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// The arrival: the customer walks to its place, its picture shows, then the start button.
class CustomerAnimation : public Component {
public:
    Ref<Object> startButton;
    Ref<FigureAnimator> anim;
    Ref<Object> obj;
    Ref<Object> position;
    Ref<Object> spriteCustomer;

    void OnEnable() override;

private:
    Sequence EnableStream();
};

}  // namespace whittle
