#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/services/Sounds.h"
#include "platform/ui/Image.h"

namespace whittle {

// The single point for haptic cues and the sounds of the work, and the small settings panel that
// switches either off. Both choices are stored ("Vibration", "Sound": 1 on, 0 off; a missing key
// reads as on), so they hold across levels and launches. Game time stands still while the panel
// is open.
class VibrationManager : public Component {
public:
    Ref<Object> panel;
    Ref<Image> activeButton;
    std::shared_ptr<Texture> activeSprite;
    std::shared_ptr<Texture> closeSprite;
    Ref<Image> soundButton;
    std::shared_ptr<Texture> soundOnSprite;
    std::shared_ptr<Texture> soundOffSprite;

    static Ref<VibrationManager> singleton;
    static constexpr const char* kVibrationKey = "Vibration";
    static constexpr const char* kSoundKey = "Sound";

    void Awake() override;
    void OnDestroy() override;

    void Vibrate();
    void Success();
    // The sound of a piece of work, while the sound setting is on.
    void Sound(SoundCue cue);
    // The scene's manager plays the sound, if the scene has one (a practice scene may not).
    static void PlaySound(SoundCue cue);
    // The buttons' click.
    void Click() { Sound(SoundCue::Click); }
    void OpenCloseVibration();
    void OpenCloseSound();
    void OpenClosePanel();

    bool vibrationOn() const { return active; }
    bool soundOn() const { return soundActive; }
    bool panelOpen() const { return panelState; }

private:
    void ShowChoices();
    void StopTime();
    void RestoreTime();

    bool panelState = false;
    bool active = true;
    bool soundActive = true;
    bool timeStopped_ = false;
    double timeScaleBefore_ = 1;  // the game's time scale, 1 is normal speed
};

}  // namespace whittle
