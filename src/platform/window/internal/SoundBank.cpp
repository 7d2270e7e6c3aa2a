#include "platform/window/internal/SoundBank.h"

#include <cmath>
#include <cstdint>

#include "platform/core/Math.h"

namespace whittle {
namespace {
constexpr int kRate = SoundBank::kRate;

size_t Samples(double seconds) { return static_cast<size_t>(seconds * kRate); }

// A decaying sine with a softened attack, added into `out` from `start` seconds.
void AddTone(std::vector<float>& out, double start, double seconds, double hertz, float loudness, double decay) {
    size_t first = Samples(start), count = Samples(seconds);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double attack = std::min(1.0, t / 0.004);
        double envelope = attack * std::exp(-t * decay);
        out[first + i] += loudness * static_cast<float>(envelope * std::sin(2 * Math::kPi * hertz * t));
    }
}

// White noise from a small seeded generator, so the samples are the same on every launch.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x800000) - 1.0f;
    }

private:
    uint32_t state_;
};

// How a burst of noise sounds: its colour and its envelope.
struct NoiseShape {
    double seconds;
    float loudness;
    double brightness;    // 0 dull (one-pole low pass) .. 1 bright (high pass)
    double attack;        // seconds to full loudness
    double decay;         // per second, after the attack
    double tremoloHertz;  // 0: none; a grater's teeth, a chisel's chatter
};

void AddNoise(std::vector<float>& out, double start, const NoiseShape& shape, uint32_t seed) {
    size_t first = Samples(start), count = Samples(shape.seconds);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    Noise noise(seed);
    float low = 0;
    const float smooth = static_cast<float>(0.04 + 0.5 * (1 - shape.brightness));
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        float white = noise.Next();
        low += (white - low) * (1 - smooth);
        float coloured = static_cast<float>(shape.brightness * (white - low) + (1 - shape.brightness) * low);
        double envelope = std::min(1.0, t / shape.attack) * std::exp(-std::max(0.0, t - shape.attack) * shape.decay);
        if (shape.tremoloHertz > 0) envelope *= 0.55 + 0.45 * std::sin(2 * Math::kPi * shape.tremoloHertz * t);
        // The last few milliseconds fade out, so no cue ends in a click.
        double tail = std::min(1.0, static_cast<double>(count - i) / Samples(0.004));
        out[first + i] += shape.loudness * coloured * static_cast<float>(envelope * tail);
    }
}

// Wood chips flying off the lathe: a short bright crackle of three grains.
std::vector<float> Chips() {
    std::vector<float> s;
    AddNoise(s, 0, {0.07, 0.6f, 0.85, 0.002, 38, 0}, 11);
    AddNoise(s, 0.018, {0.02, 0.5f, 1.0, 0.001, 160, 0}, 12);
    AddNoise(s, 0.041, {0.02, 0.45f, 1.0, 0.001, 180, 0}, 13);
    return s;
}

// A knife through the piece onto the board: a crisp cut, then a low wooden thud.
std::vector<float> Chop() {
    std::vector<float> s;
    AddNoise(s, 0, {0.03, 0.5f, 0.9, 0.001, 90, 0}, 21);
    AddTone(s, 0.012, 0.14, 118, 0.42f, 34);
    AddTone(s, 0.012, 0.05, 840, 0.1f, 90);
    return s;
}

// The guided knife drawn through the piece: a soft swish that swells and fades.
std::vector<float> Slice() {
    std::vector<float> s;
    AddNoise(s, 0, {0.16, 0.6f, 0.65, 0.05, 22, 0}, 31);
    return s;
}

// The piece rubbed once over the grater's teeth.
std::vector<float> Scrape() {
    std::vector<float> s;
    AddNoise(s, 0, {0.22, 1.0f, 0.8, 0.02, 9, 55}, 41);
    return s;
}

// A piece set down on its place: a soft, low knock.
std::vector<float> Knock() {
    std::vector<float> s;
    AddTone(s, 0, 0.12, 210, 0.32f, 42);
    AddTone(s, 0, 0.05, 470, 0.1f, 70);
    AddNoise(s, 0, {0.015, 0.15f, 0.3, 0.001, 120, 0}, 51);
    return s;
}

// The carving tool's scratch into the pumpkin.
std::vector<float> Carve() {
    std::vector<float> s;
    AddNoise(s, 0, {0.09, 0.6f, 0.55, 0.01, 20, 34}, 61);
    return s;
}

// A brush stroke of paint: dull and quiet.
std::vector<float> Paint() {
    std::vector<float> s;
    AddNoise(s, 0, {0.12, 0.4f, 0.15, 0.03, 14, 0}, 71);
    return s;
}

std::vector<float> Chime() {
    std::vector<float> s;
    AddTone(s, 0.0, 0.35, 880, 0.22f, 9);  // A5
    AddTone(s, 0.0, 0.2, 1760, 0.05f, 14);
    AddTone(s, 0.11, 0.5, 1318.5, 0.22f, 7);  // E6
    AddTone(s, 0.11, 0.3, 2637, 0.05f, 12);
    AddTone(s, 0.24, 0.6, 1760, 0.16f, 6);  // A6
    return s;
}

std::vector<float> Click() {
    std::vector<float> s;
    AddTone(s, 0, 0.05, 190, 0.35f, 90);
    AddTone(s, 0, 0.02, 1400, 0.08f, 260);
    return s;
}
}  // namespace

SoundBank::SoundBank() : sounds_{Chips(), Chop(), Slice(), Scrape(), Knock(), Carve(), Paint(), Chime(), Click()} {}

std::size_t SoundBank::RetriggerGap(SoundCue cue) {
    switch (cue) {
        case SoundCue::Chips: return Samples(0.05);
        case SoundCue::Slice: return Samples(0.12);
        case SoundCue::Carve: return Samples(0.07);
        case SoundCue::Paint: return Samples(0.09);
        default: return 0;
    }
}

}  // namespace whittle
