/*
 * Gives tests a data folder of their own, a record of log lines, and reading and writing of whole
 * files. TempDataDir and LogCapture change process-wide state for as long as they live, so data
 * dirs that overlap must end in reverse order for the first path to come back.
 */
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace whittle::test {

// A fresh data dir for one test, removed afterwards; the previous data dir comes back.
class TempDataDir {
public:
    TempDataDir() : previous_(Paths::dataDir()) {
        // The process id keeps test processes that run side by side apart, the counter the
        // instances within one process.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("whittle-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        Paths::SetDataDir(path_);
    }
    // A copy would remove the same folder and set the path back a second time.
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;
    ~TempDataDir() {
        Paths::SetDataDir(previous_);
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Collects the log's lines while it lives; stderr gets them again afterwards.
class LogCapture {
public:
    struct Line {
        std::string level;
        std::string text;
    };
    LogCapture() {
        Log::SetSink([this](const std::string& level, const std::string& text) { lines.push_back({level, text}); });
    }
    // The sink holds `this`, so the object must stay in place until the destructor replaces the
    // sink.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::SetSink({}); }
    std::vector<Line> warnings() const {
        std::vector<Line> found;
        for (const auto& line : lines)
            if (line.level == "warning") found.push_back(line);
        return found;
    }
    std::vector<Line> lines;
};

// A file that cannot be opened gives an empty string.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace whittle::test
