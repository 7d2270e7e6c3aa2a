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

namespace whittle::test {

// When a station's level part starts (or ends) in the composed level-1 script, written beside it.
inline double LevelOneMoment(const std::string& station, const std::string& which = "start") {
    std::ifstream in(std::string(WHITTLE_TEST_FIXTURES) + "/play_level1_moments.json");
    return nlohmann::json::parse(in).at(station).at(which).get<double>();
}

}  // namespace whittle::test
