#include "platform/core/Random.h"

#include <cmath>

namespace whittle {
namespace {
std::mt19937& generator() {
    static std::mt19937 g(1);
    return g;
}
}  // namespace

void Random::Seed(uint32_t seed) { generator().seed(seed); }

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
