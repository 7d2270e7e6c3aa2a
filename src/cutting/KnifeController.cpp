#include "cutting/KnifeController.h"

#include "flow/Tags.h"
#include "flow/VibrationManager.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registry.h"
#include "platform/slice/Sliceable.h"

namespace whittle {

void KnifeController::Update() {
    HideSpentEffect();
    Steer();
    Travel();
}

void KnifeController::HideSpentEffect() {
    if (Time::time() > particleTime) particle->SetActive(false);
}

void KnifeController::Steer() {
    if (Input::pressed()) mouseFirstPosition = vec3(Input::position(), 0);
    if (!Input::held()) {
        calculatedYSpeed = vec3(0);
        return;
    }
    // Measured from the press point, so holding still above it keeps a steady climb.
    vec3 target =
        Math::Up() * kClimbPerPixel * ySpeed * Screen::ToReferencePixels(Input::position().y - mouseFirstPosition.y);
    calculatedYSpeed = target * kClimbShare;
    const float cap = glm::length(speed);
    if (glm::length(calculatedYSpeed) > cap) calculatedYSpeed = glm::normalize(calculatedYSpeed) * cap;
}

void KnifeController::Travel() {
    const float dt = Time::deltaTime();
    const vec3 p0 = transform().position();
    const vec3 p1 = p0 + calculatedYSpeed * dt + speed * dt;
    const vec3 q = p0 + kStepShare * (p1 - p0);
    transform().SetPosition(q);
    slicePosition = (p0 + p1) * 0.5f;
    lookAtPosition = q + (q - p0) * kLookAhead;
    transform().LookAt(lookAtPosition, Math::Up());
}

void KnifeController::OnTriggerEnter(Collider& other) {
    if (!other.object().CompareTag(Tags::Fruit)) return;
    if (auto* sliceable = other.object().Get<Sliceable>()) sliceable->Slice(slicePosition, transform().up());
    VibrationManager::PlaySound(SoundCue::Chop);
    particle->SetActive(true);
    particleTime = Time::time() + particleActiveTime;
}

WHITTLE_COMPONENT(KnifeController) {
    type.Field("particle", &KnifeController::particle)
        .Field("particleActiveTime", &KnifeController::particleActiveTime)
        .Field("particleTime", &KnifeController::particleTime)
        .Field("speed", &KnifeController::speed)
        .Field("ySpeed", &KnifeController::ySpeed)
        .Field("mouseFirstPosition", &KnifeController::mouseFirstPosition)
        .Field("lookAtPosition", &KnifeController::lookAtPosition)
        .Field("calculatedYSpeed", &KnifeController::calculatedYSpeed)
        .Field("slicePosition", &KnifeController::slicePosition)
        .RequireReferences();
}

}  // namespace whittle
