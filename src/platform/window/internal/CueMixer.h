#pragma once
#include <cstddef>
#include <vector>

namespace whittle {

// Mixes the haptic cues' sounds: every cue starts in the next buffer the device asks for, on top of
// those still sounding, so several cues of one frame play at once, not one after the other.
class CueMixer {
public:
    // The sound must outlive its playing (the cues' sounds live as long as the device).
    void Start(const std::vector<float>& sound);
    // The same, unless this sound already started less than `gap` samples ago: a stroke asked for
    // in every frame (the lathe's chips) sounds as a steady run, not as a pile of copies.
    void StartUnlessRecent(const std::vector<float>& sound, std::size_t gap);
    // Fills `out` with the sum of the sounding cues, clamped to [-1, 1], and moves them on.
    void Mix(float* out, std::size_t samples);
    std::size_t sounding() const { return voices_.size(); }

private:
    struct Voice {
        const std::vector<float>* sound;
        std::size_t next;
    };
    std::vector<Voice> voices_;
};

}  // namespace whittle
