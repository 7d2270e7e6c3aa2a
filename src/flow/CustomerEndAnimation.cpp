/*
 * Enabling the component runs one timed sequence over the piece, the customer and the objects
 * around them. The tweens are started without being awaited, and the waits between them set the
 * pace. A changed duration therefore has to be matched in the waits that follow it.
 */
#include "flow/CustomerEndAnimation.h"

#include "flow/VibrationManager.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace whittle {

void CustomerEndAnimation::OnEnable() { StartSequence(EnableStream()); }

Sequence CustomerEndAnimation::EnableStream() {
    Transform& piece = obj->transform();
    Transform& customer = anim->transform();

    Tween::Move(piece, objPosition->transform().position(), 0.5f);
    Tween::Rotate(piece, vec3(0, 0, 0), 0.5f);
    co_await Wait(0.8);

    // The 3 second spin covers both the 1.5 second rise and the 1.5 second confetti pause, so it
    // ends as the piece sets off for the customer.
    Tween::RotateAdd(piece, vec3(0, 720, 0), 3);
    Tween::Move(piece, objUpPosition->transform().position(), 1.5f, Ease::InCubic);
    anim->SetBool("Victory", true);
    co_await Wait(1.5);

    confetti->SetActive(true);
    VibrationManager::PlaySound(SoundCue::Chime);
    co_await Wait(1.5);

    // Only z comes from the customer; the piece keeps its raised x and y and travels straight
    // along z.
    vec3 toCustomer = piece.position();
    toCustomer.z = customer.position().z;
    Tween::Move(piece, toCustomer, 1);
    co_await Wait(1);

    obj->SetActive(false);
    co_await Wait(0.1);

    if (spriteCustomer.alive()) spriteCustomer->SetActive(false);
    Tween::RotateAdd(customer, vec3(0, 90, 0), 1);
    co_await Wait(1.1);

    // Victory stays set, so the arms remain raised during the walk; the animator fades out only
    // the hop.
    anim->SetBool("Walk", true);
    Tween::Move(customer, customerGoPosition->transform().position(), 3);
    co_await Wait(1.5);

    // This comes halfway through the 3 second walk, so the player need not wait for its end.
    nextDayButton->SetActive(true);
}

WHITTLE_COMPONENT(CustomerEndAnimation) {
    type.Field("customerGoPosition", &CustomerEndAnimation::customerGoPosition)
        .Field("anim", &CustomerEndAnimation::anim)
        .Field("obj", &CustomerEndAnimation::obj)
        .Field("objPosition", &CustomerEndAnimation::objPosition)
        .Field("objUpPosition", &CustomerEndAnimation::objUpPosition)
        .Field("confetti", &CustomerEndAnimation::confetti)
        .Field("nextDayButton", &CustomerEndAnimation::nextDayButton)
        .Field("spriteCustomer", &CustomerEndAnimation::spriteCustomer)
        .RequireReferences();
}

}  // namespace whittle
