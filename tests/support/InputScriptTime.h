#pragma once

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace whittle::test {

// The game time of an input script's last event: a run that plays the script through needs this long.
inline double LastEventTime(const std::string& file) {
    std::ifstream in(file);
    double last = 0;
    for (const auto& event : nlohmann::json::parse(in)) last = std::max(last, event.at("t").get<double>());
    return last;
}

}  // namespace whittle::test
