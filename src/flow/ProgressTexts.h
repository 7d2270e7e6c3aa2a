#pragma once
#include <string>

#include "platform/core/Time.h"

namespace whittle {

// The texts and scores the analytics services receive.
class ProgressTexts {
public:
    static std::string LevelText(int level) { return "Level " + std::to_string(level); }
    static std::string PartText(int level, int part) { return LevelText(level) + " Part " + std::to_string(part); }
    // Whole tenths of seconds since `since`, truncated toward zero within the game time tolerance.
    static int Score(double now, double since) {
        double tenths = (now - since) * 10;
        double tolerance = Time::kTolerance * 10;
        return static_cast<int>(tenths + (tenths < 0 ? -tolerance : tolerance));
    }
};

}  // namespace whittle
