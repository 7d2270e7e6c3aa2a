#pragma once
#include <string>

namespace whittle {

// The texts and scores the analytics services receive.
class ProgressTexts {
public:
    static std::string LevelText(int level) { return "Level " + std::to_string(level); }
    static std::string PartText(int level, int part) { return LevelText(level) + " Part " + std::to_string(part); }
    // Whole tenths of seconds since `since`, truncated toward zero.
    static int Score(double now, double since) { return static_cast<int>((now - since) * 10); }
};

}  // namespace whittle
