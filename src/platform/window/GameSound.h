#pragma once
#include <memory>

namespace whittle {

// Plays the sounds of the work through SDL audio on the desktop, every cue mixed over those still
// sounding (`CueMixer`). Plugs itself into Sounds while it lives; without audio it stays silent.
// A desktop has nothing to vibrate: the haptic cues are counted, not heard.
class GameSound {
public:
    GameSound();
    ~GameSound();
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    bool hasAudio() const;

    struct Device;

private:
    std::unique_ptr<Device> device_;
};

}  // namespace whittle
