/*
 * Turns the events held by the two analytics services into lists of short texts, in the services'
 * own order, so a test can compare a whole run with one expected vector. Each call builds a new
 * list and leaves the events as they are.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/services/ProgressionAnalytics.h"
#include "platform/services/PublisherAnalytics.h"

namespace whittle::test {

// The analytics road as short texts: "Start Level 1", "Complete Level 1 Part 6 = 12",
// "level_start 1/0", "level_complete 3/0 type 0", "level_start 3/1 name 1".
inline std::vector<std::string> ProgressionRoad() {
    std::vector<std::string> road;
    for (const auto& e : ProgressionAnalytics::events()) {
        std::string line = std::string(e.status == ProgressionStatus::Start ? "Start " : "Complete ") + e.text;
        // Tests whether a score is present, not its value, so a score of 0 still adds " = 0".
        if (e.score) line += " = " + std::to_string(*e.score);
        road.push_back(line);
    }
    return road;
}

inline std::vector<std::string> PublisherRoad() {
    std::vector<std::string> road;
    for (const auto& e : PublisherAnalytics::events()) {
        std::string line = e.event;
        if (e.event != "game_start")
            line.append(" ").append(std::to_string(e.level)).append("/").append(std::to_string(e.attempt));
        if (!e.missionType.empty()) line += " type " + e.missionType;
        if (!e.missionName.empty()) line += " name " + e.missionName;
        road.push_back(line);
    }
    return road;
}

}  // namespace whittle::test
