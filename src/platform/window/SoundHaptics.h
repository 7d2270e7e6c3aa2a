#pragma once
#include <memory>

namespace whittle {

// Plays the haptic cues as short sounds on the desktop: a soft click for SoftImpact, a two-tone
// chime for Success. Plugs itself into Haptics while it lives; without audio it stays silent.
class SoundHaptics {
public:
    SoundHaptics();
    ~SoundHaptics();
    SoundHaptics(const SoundHaptics&) = delete;
    SoundHaptics& operator=(const SoundHaptics&) = delete;

    bool hasAudio() const;

    struct Device;

private:
    std::unique_ptr<Device> device_;
};

}  // namespace whittle
