#include "flow/VibrationManager.h"

#include "platform/core/Singleton.h"
#include "platform/scene/Registry.h"
#include "platform/services/Haptics.h"

namespace whittle {

Ref<VibrationManager> VibrationManager::singleton;

void VibrationManager::Awake() { ClaimSingleton(singleton, *this); }

void VibrationManager::Vibrate() {
    if (active) Haptics::Play(HapticPattern::SoftImpact);
}

void VibrationManager::Success() {
    if (active) Haptics::Play(HapticPattern::Success);
}

void VibrationManager::OpenCloseVibration() {
    active = !active;
    activeButton->sprite = active ? activeSprite : closeSprite;
}

void VibrationManager::OpenClosePanel() {
    panelState = !panelState;
    panel->SetActive(panelState);
}

WHITTLE_COMPONENT(VibrationManager) {
    type.Field("panel", &VibrationManager::panel)
        .Field("activeButton", &VibrationManager::activeButton)
        .Field("activeSprite", &VibrationManager::activeSprite)
        .Field("closeSprite", &VibrationManager::closeSprite)
        .RequireReferences()
        .Operation("Vibrate", &VibrationManager::Vibrate)
        .Operation("Success", &VibrationManager::Success)
        .Operation("OpenCloseVibration", &VibrationManager::OpenCloseVibration)
        .Operation("OpenClosePanel", &VibrationManager::OpenClosePanel);
}

}  // namespace whittle
