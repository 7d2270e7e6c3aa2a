#pragma once

namespace whittle {

// Game time: scaled time since launch, in seconds, kept in double.
// The frame loop advances it once per frame; the game only reads it.
class Time {
public:
    static double time();
    // The change of game time in this frame.
    static float deltaTime();
    static float unscaledDeltaTime();
    // The same in double, for rates that must come out exact (1 / step).
    static double unscaledDeltaSeconds();
    static double unscaledTime();
    static double timeScale();
    static void SetTimeScale(double scale);
    static long frameCount();

    // Tolerance for comparisons with a stored game time and for waits.
    static constexpr double kTolerance = 1e-6;

    // Frame loop only.
    static void Advance(double unscaledStep);
    static void Reset();
};

}  // namespace whittle
