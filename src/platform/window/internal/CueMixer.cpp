/*
 * Keeps a list of sounding voices, each a borrowed sound and a read position that Mix advances.
 */
#include "platform/window/internal/CueMixer.h"

#include <algorithm>

namespace whittle {

void CueMixer::Start(const std::vector<float>& sound) {
    if (!sound.empty()) voices_.push_back({&sound, 0});
}

void CueMixer::StartUnlessRecent(const std::vector<float>& sound, std::size_t gap) {
    // Progress moves by whole buffers: with a gap of 2205 and buffers of 512, a repeat is refused
    // until five buffers (2560 samples) are mixed.
    for (const Voice& voice : voices_)
        if (voice.sound == &sound && voice.next < gap) return;
    Start(sound);
}

void CueMixer::Mix(float* out, std::size_t samples) {
    std::fill(out, out + samples, 0.0f);
    for (Voice& voice : voices_) {
        std::size_t count = std::min(samples, voice.sound->size() - voice.next);
        for (std::size_t i = 0; i < count; ++i) out[i] += (*voice.sound)[voice.next + i];
        voice.next += count;
    }
    // Finished voices go only after the loop, which iterates over the same list.
    std::erase_if(voices_, [](const Voice& v) { return v.next >= v.sound->size(); });
    for (std::size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace whittle
