/*
 * Turns haptic cues into two short synthesised sounds and plays them through an SDL audio device.
 * The constructor opens the device and registers a player with Haptics; each cue then goes through
 * Device::Play into the mixer, and SDL's audio thread pulls the mixed samples out through
 * Device::Fill. The mixer is the state both threads touch. When audio can't be opened, no player
 * is registered and the device id stays 0, which is what the destructor and hasAudio test.
 */
#include "platform/window/SoundHaptics.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/services/Haptics.h"
#include "platform/window/internal/CueMixer.h"

namespace whittle {
namespace {
constexpr int kRate = 44100;

// A decaying sine with a softened attack, added into `out` from `start` seconds.
void AddTone(std::vector<float>& out, double start, double seconds, double hertz, float loudness, double decay) {
    // Times become sample indices, and the buffer grows only when this tone ends past its current
    // end, so tones may overlap in any order. In Chime the last tone starts at 0.11 s and lasts
    // 0.5 s, making the buffer about 0.61 s long.
    size_t first = static_cast<size_t>(start * kRate), count = static_cast<size_t>(seconds * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The ramp over the first 4 ms, about 176 samples, keeps the tone from starting with a
        // jump.
        double attack = std::min(1.0, t / 0.004);
        double envelope = attack * std::exp(-t * decay);
        out[first + i] += loudness * static_cast<float>(envelope * std::sin(2 * Math::kPi * hertz * t));
    }
}

// With no card and no sound server, opening audio only fills stderr with the sound library's
// complaints; the game is just as playable silent.
bool NothingToPlayOn() {
#if defined(__linux__)
    namespace fs = std::filesystem;
    // With an error code, exists reports a failure as false instead of throwing.
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        if (fs::exists(fs::path(runtime) / "pulse/native", ec) || fs::exists(fs::path(runtime) / "pipewire-0", ec))
            return false;
    // A list that can't be opened or is empty counts as having no card.
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return !std::getline(cards, first) || first.find("no soundcards") != std::string::npos;
#else
    return false;
#endif
}

std::vector<float> SoftClick() {
    std::vector<float> s;
    AddTone(s, 0, 0.05, 190, 0.35f, 90);
    AddTone(s, 0, 0.02, 1400, 0.08f, 260);
    return s;
}

std::vector<float> Chime() {
    std::vector<float> s;
    AddTone(s, 0.0, 0.35, 880, 0.22f, 9);  // A5
    AddTone(s, 0.0, 0.2, 1760, 0.05f, 14);
    AddTone(s, 0.11, 0.5, 1318.5, 0.22f, 7);  // E6
    AddTone(s, 0.11, 0.3, 2637, 0.05f, 12);
    return s;
}
}  // namespace

struct SoundHaptics::Device {
    SDL_AudioDeviceID id = 0;
    bool audioStarted = false;
    std::vector<float> click = SoftClick(), chime = Chime();
    CueMixer mixer;  // shared with the audio thread, under the device's lock

    // Closing the device stops the callback before the mixer and the sample buffers, which it
    // reads, are destroyed with the members.
    ~Device() {
        if (id) SDL_CloseAudioDevice(id);
        if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void Play(HapticPattern pattern) {
        // The lock keeps Fill from running while Start changes the list of voices.
        SDL_LockAudioDevice(id);
        mixer.Start(pattern == HapticPattern::Success ? chime : click);
        SDL_UnlockAudioDevice(id);
    }
    static void Fill(void* device, Uint8* stream, int bytes) {
        static_cast<Device*>(device)->mixer.Mix(reinterpret_cast<float*>(stream),
                                                static_cast<size_t>(bytes) / sizeof(float));
    }
};

SoundHaptics::SoundHaptics() : device_(std::make_unique<Device>()) {
    if (NothingToPlayOn() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    device_->audioStarted = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &Device::Fill;
    want.userdata = device_.get();
    // Allowing no changes makes SDL convert for the hardware, so Fill can rely on mono floats at
    // kRate.
    device_->id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_->id) return;
    // A device opens paused; from here on Fill is called.
    SDL_PauseAudioDevice(device_->id, 0);
    Device* device = device_.get();
    Haptics::SetPlayer([device](HapticPattern pattern) { device->Play(pattern); });
}

SoundHaptics::~SoundHaptics() {
    // The player holds a raw Device pointer, so it is withdrawn before device_ is destroyed.
    if (device_->id) Haptics::SetPlayer({});
}

bool SoundHaptics::hasAudio() const { return device_->id != 0; }

}  // namespace whittle
