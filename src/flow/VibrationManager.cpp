/*
 * Keeps the player's vibration and sound choices and lets haptics and sound cues through only
 * while the matching choice is on. Awake reads both from Settings, each toggle flips one, stores
 * it at once and redraws the buttons through ShowChoices. The panel toggle also drives the game's
 * time scale, which StopTime saves and RestoreTime puts back.
 */
#include "flow/VibrationManager.h"

#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "platform/services/Haptics.h"
#include "platform/settings/Settings.h"

namespace whittle {

Ref<VibrationManager> VibrationManager::singleton;

// Any stored value but 0 reads as on. When the claim on the singleton is refused, no setting is
// read and no button is touched.
void VibrationManager::Awake() {
    if (!ClaimSingleton(singleton, *this)) return;
    active = Settings::GetInt(kVibrationKey, 1) != 0;
    soundActive = Settings::GetInt(kSoundKey, 1) != 0;
    // The scene draws both buttons as on; a stored "off" must show from the first frame.
    if (!active || !soundActive) ShowChoices();
}

// The time scale outlives this component, so being destroyed with the panel open must not leave
// the game at 0.
void VibrationManager::OnDestroy() { RestoreTime(); }

void VibrationManager::Vibrate() {
    if (active) Haptics::Play(HapticPattern::SoftImpact);
}

void VibrationManager::Success() {
    if (active) Haptics::Play(HapticPattern::Success);
}

void VibrationManager::Sound(SoundCue cue) {
    if (soundActive) Sounds::Play(cue);
}

// Callers need no manager of their own to test for: without a live one the cue is dropped.
void VibrationManager::PlaySound(SoundCue cue) {
    if (singleton.alive()) singleton->Sound(cue);
}

void VibrationManager::OpenCloseVibration() {
    active = !active;
    Settings::SetInt(kVibrationKey, active ? 1 : 0);
    ShowChoices();
}

void VibrationManager::OpenCloseSound() {
    soundActive = !soundActive;
    Settings::SetInt(kSoundKey, soundActive ? 1 : 0);
    ShowChoices();
}

void VibrationManager::ShowChoices() {
    if (activeButton.alive()) activeButton->sprite = active ? activeSprite : closeSprite;
    if (soundButton.alive()) soundButton->sprite = soundActive ? soundOnSprite : soundOffSprite;
}

void VibrationManager::OpenClosePanel() {
    panelState = !panelState;
    panel->SetActive(panelState);
    if (panelState) StopTime();
    else RestoreTime();
}

void VibrationManager::StopTime() {
    // A second stop would save the 0 set below as the scale to return to. With 1 saved by the
    // first, the restore gives back 1.
    if (timeStopped_) return;
    timeScaleBefore_ = Time::timeScale();
    timeStopped_ = true;
    Time::SetTimeScale(0);
}

void VibrationManager::RestoreTime() {
    // Without a stop of its own to undo, this would overwrite the current scale with an old saved
    // one.
    if (!timeStopped_) return;
    timeStopped_ = false;
    Time::SetTimeScale(timeScaleBefore_);
}

WHITTLE_COMPONENT(VibrationManager) {
    type.Field("panel", &VibrationManager::panel)
        .Field("activeButton", &VibrationManager::activeButton)
        .Field("activeSprite", &VibrationManager::activeSprite)
        .Field("closeSprite", &VibrationManager::closeSprite)
        .Field("soundButton", &VibrationManager::soundButton)
        .Field("soundOnSprite", &VibrationManager::soundOnSprite)
        .Field("soundOffSprite", &VibrationManager::soundOffSprite)
        .RequireReferences()
        .Operation("Vibrate", &VibrationManager::Vibrate)
        .Operation("Success", &VibrationManager::Success)
        .Operation("OpenCloseVibration", &VibrationManager::OpenCloseVibration)
        .Operation("OpenCloseSound", &VibrationManager::OpenCloseSound)
        .Operation("OpenClosePanel", &VibrationManager::OpenClosePanel)
        .Operation("Click", &VibrationManager::Click);
}

}  // namespace whittle
