#pragma once
#include "flow/FigureAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// The farewell: the finished piece is presented and spun, confetti, the piece goes to the
// customer, the customer walks off and the next-day button shows.
class CustomerEndAnimation : public Component {
public:
    Ref<Object> customerGoPosition;
    Ref<FigureAnimator> anim;
    Ref<Object> obj;
    Ref<Object> objPosition;
    Ref<Object> objUpPosition;
    Ref<Object> confetti;
    Ref<Object> nextDayButton;
    // The customer's order bubble, hidden as the customer turns to leave.
    Ref<Object> spriteCustomer;

    void OnEnable() override;

private:
    Sequence EnableStream();
};

}  // namespace whittle
