/*
 * Enabling the component starts a timed sequence that walks the figure to its place, then reveals
 * the picture and, half a second later, the start button.
 */
#include "flow/CustomerAnimation.h"

#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace whittle {

void CustomerAnimation::OnEnable() { StartSequence(EnableStream()); }

Sequence CustomerAnimation::EnableStream() {
    anim->SetBool("Walk", true);
    // The move is linear and lasts the same 2 seconds as the wait below, so the walk animation
    // stops as the figure arrives.
    Tween::Move(obj->transform(), position->transform().position(), 2, Ease::Linear);
    co_await Wait(2);
    anim->SetBool("Walk", false);
    spriteCustomer->SetActive(true);
    co_await Wait(0.5);
    startButton->SetActive(true);
}

WHITTLE_COMPONENT(CustomerAnimation) {
    type.Field("startButton", &CustomerAnimation::startButton)
        .Field("anim", &CustomerAnimation::anim)
        .Field("obj", &CustomerAnimation::obj)
        .Field("position", &CustomerAnimation::position)
        .Field("spriteCustomer", &CustomerAnimation::spriteCustomer)
        .RequireReferences();
}

}  // namespace whittle
