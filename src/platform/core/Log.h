#pragma once
#include <functional>
#include <string>

namespace whittle {

// The debug log: plain lines on stderr. Debug lines (the game's own chatter) are written only
// when verbose; a sink receives every line. Tests may capture the lines.
class Log {
public:
    static void Debug(const std::string& line);
    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);

    // Replaces the writer (tests capture lines); an empty function restores stderr.
    using Sink = std::function<void(const std::string& level, const std::string& line)>;
    static void SetSink(Sink sink);
    // Whether stderr shows the debug lines too (`whittle --verbose`).
    static void SetVerbose(bool verbose);
    static bool verbose();
};

}  // namespace whittle
