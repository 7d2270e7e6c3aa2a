#include "platform/core/Random.h"

#include <cmath>

#include "platform/core/StaticState.h"

namespace whittle {
namespace {
constexpr uint32_t kFirstSeed = 1;  // a fresh process's seed

std::mt19937& generator() {
    static std::mt19937 g(kFirstSeed);
    return g;
}
}  // namespace

void Random::Seed(uint32_t seed) { generator().seed(seed); }

namespace {
[[maybe_unused]] const bool generatorResets = StaticState::Register([] { generator().seed(kFirstSeed); });
}  // namespace

float Random::Range(float min, float max) {
    // 24 bits of the generator over [0, 1], both ends reachable; the same on every platform.
    uint32_t bits = generator()() >> 8;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint32_t span = static_cast<uint32_t>(max - min);
    return min + static_cast<int>(generator()() % span);
}

}  // namespace whittle
