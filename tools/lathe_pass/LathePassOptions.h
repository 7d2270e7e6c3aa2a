#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace whittle {

// The command line of lathe_pass. Parse throws std::invalid_argument with one line naming the
// flag and what is wrong.
struct LathePassOptions {
    std::string mesh;
    std::string out;
    int brush = 0;
    vec3 center{0};
    vec3 brushPosition{0};
    float size = 0;
    float depth = 0;
    float lerp = 0;
    std::optional<vec3> fillPosition;
    std::optional<float> averageDistance;
    int passes = 1;

    static LathePassOptions Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};

}  // namespace whittle
