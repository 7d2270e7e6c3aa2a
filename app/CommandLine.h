#pragma once
#include <optional>
#include <string>

namespace whittle {

// What the `whittle` command was asked to do.
struct CommandLine {
    bool headless = false;
    std::string dataDir;   // empty: the default data folder
    std::string assetDir;  // empty: the built-in asset folder
    std::optional<double> seconds;
    std::optional<long> frames;
    double dt = 1.0 / 60.0;
    std::string inputFile;
    std::string recordFile;  // a window session's pointer, written as an input script
    int width = 540, height = 960;
    std::string screenshot;
    bool showFps = false;
    bool verbose = false;  // the game's own debug lines on stderr too
    unsigned seed = 1;
    std::string scene;  // empty: the build's launch scene
    bool autoplay = false;
    std::optional<int> levels;  // with autoplay: stop after this many completed levels
    std::optional<int> level;   // play this level, as a launch whose stored count is one less
    std::string shotsDir;       // with autoplay: PNGs of every level part's start and end
    std::string memoryLog;      // with autoplay: resident memory after every completed level
    bool help = false;

    // Throws std::invalid_argument with one line that names the problem.
    static CommandLine Parse(int argc, const char* const* argv);
    static const char* Usage();
};

}  // namespace whittle
