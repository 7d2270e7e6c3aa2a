#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDataDir.h"

namespace whittle::test {

namespace fs = std::filesystem;

// Runs the `whittle` binary with a data folder of its own.
class WhittleBinary : public ::testing::Test {
protected:
    // Runs the game; stderr goes to a file so the test can read the message.
    int Run(const std::string& args) {
        std::string command = std::string(WHITTLE_BINARY) + " " + args + " >" + (dir.path() / "out.txt").string() +
                              " 2>" + (dir.path() / "err.txt").string();
        fs::create_directories(dir.path());
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string err() { return ReadText(dir.path() / "err.txt"); }
    fs::path data() { return dir.path() / "data"; }
    std::string Lines(const std::string& file) { return ReadText(data() / file); }

    TempDataDir dir;
};

// The progression road of the analytics file: "Start Level 1; Complete Level 1 Part 0; ...".
inline std::string ProgressionRoadOf(const std::string& text) {
    std::string road;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        auto j = nlohmann::json::parse(line);
        road += j["status"].get<std::string>() + " " + j["text"].get<std::string>() + "; ";
    }
    return road;
}

// What a played level 1 reports: every level part's start and completion in order, the last part's
// completion reported as part 6 by the level's end, then the next level's start.
inline std::string PlayedLevelOneRoad() {
    // Every variant of level 1 places the one road of stations.
    std::ifstream in(std::string(WHITTLE_ASSET_DIR) + "/prefabs/road.json");
    auto prefab = nlohmann::json::parse(in);
    size_t parts = 0;
    for (const auto& o : prefab.at("objects").at(0).at("children"))
        if (o.value("id", std::string()) == "managers") parts = o.at("components").at(0).at("managers").size();
    std::string road = "Start Level 1; ";
    for (size_t i = 0; i + 1 < parts; ++i)
        road += "Complete Level 1 Part " + std::to_string(i) + "; Start Level 1 Part " + std::to_string(i + 1) + "; ";
    return road + "Complete Level 1 Part 6; Complete Level 1; Start Level 2; ";
}

}  // namespace whittle::test
