#pragma once
#include <cstdint>
#include <random>

namespace whittle {

// The game's one random generator, seeded from the command line or the test.
class Random {
public:
    static void Seed(uint32_t seed);
    // Uniform in [min, max], both bounds included.
    static float Range(float min, float max);
    // Uniform whole number in [min, max).
    static int Range(int min, int max);
    static float value() { return Range(0.0f, 1.0f); }
};

}  // namespace whittle
