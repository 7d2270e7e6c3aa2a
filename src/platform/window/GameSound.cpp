/*
 * Opens a mono float SDL device and registers a player with Sounds that starts cues in a mixer.
 * SDL's audio thread pulls samples from that mixer through Fill, so starting a cue takes the
 * device lock. If any step of the setup fails, no player is registered and the id stays 0.
 */
#include "platform/window/GameSound.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/Sounds.h"
#include "platform/window/internal/CueMixer.h"
#include "platform/window/internal/SoundBank.h"

namespace whittle {
namespace {
// With no card and no sound server, opening audio only fills stderr with the sound library's
// complaints; the game is just as playable silent.
bool NothingToPlayOn() {
#if defined(__linux__)
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        if (fs::exists(fs::path(runtime) / "pulse/native", ec) || fs::exists(fs::path(runtime) / "pipewire-0", ec))
            return false;
    // A missing or empty card list counts as no card, like the kernel's own "no soundcards" line.
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return !std::getline(cards, first) || first.find("no soundcards") != std::string::npos;
#else
    return false;
#endif
}

}  // namespace

struct GameSound::Device {
    SDL_AudioDeviceID id = 0;
    bool audioStarted = false;
    SoundBank bank;
    CueMixer mixer;  // shared with the audio thread, under the device's lock

    // Closing the device first stops the callback before the mixer and the bank it plays from are
    // destroyed.
    ~Device() {
        if (id) SDL_CloseAudioDevice(id);
        if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void Play(SoundCue cue) {
        SDL_LockAudioDevice(id);
        mixer.StartUnlessRecent(bank.sound(cue), SoundBank::RetriggerGap(cue));
        SDL_UnlockAudioDevice(id);
    }
    static void Fill(void* device, Uint8* stream, int bytes) {
        // SDL counts bytes, the mixer samples: 2048 bytes are 512 floats.
        static_cast<Device*>(device)->mixer.Mix(reinterpret_cast<float*>(stream),
                                                static_cast<size_t>(bytes) / sizeof(float));
    }
};

GameSound::GameSound() : device_(std::make_unique<Device>()) {
    if (NothingToPlayOn() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    device_->audioStarted = true;
    SDL_AudioSpec want{};
    want.freq = SoundBank::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &Device::Fill;
    want.userdata = device_.get();
    // Allowing no changes makes SDL convert to the wanted format itself, so Fill can rely on mono
    // floats.
    device_->id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_->id) return;
    SDL_PauseAudioDevice(device_->id, 0);
    Device* device = device_.get();
    Sounds::SetPlayer([device](SoundCue cue) { device->Play(cue); });
}

GameSound::~GameSound() {
    // The player holds a raw pointer to the device, so it is removed before device_ is destroyed.
    if (device_->id) Sounds::SetPlayer({});
}

bool GameSound::hasAudio() const { return device_->id != 0; }

}  // namespace whittle
