#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "platform/services/Sounds.h"

namespace whittle {

// The game's sounds, synthesised once at start-up from tones and shaped noise (no sound files):
// mono floats in [-1, 1] at `kRate` samples a second. The noise is seeded, so every launch and
// every build makes the same samples.
class SoundBank {
public:
    static constexpr int kRate = 44100;

    SoundBank();
    const std::vector<float>& sound(SoundCue cue) const { return sounds_[static_cast<int>(cue)]; }
    // A stroke asked for in every frame restarts at most this often; a discrete cue (a chop, a
    // knock, a click) every time it is asked for.
    static std::size_t RetriggerGap(SoundCue cue);

private:
    std::array<std::vector<float>, kSoundCueCount> sounds_;
};

}  // namespace whittle
