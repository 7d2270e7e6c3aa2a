/*
 * Every level goes through one writer, which hands the line to the sink if there is one and
 * otherwise prints it to stderr. The sink and the verbose flag are statics made on first use.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <string_view>

namespace whittle {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

bool& Verbose() {
    static bool verbose = false;
    return verbose;
}

void Write(const char* level, const std::string& line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // Reached only without a sink, so the verbose flag never holds back a line from one.
    if (level == std::string_view("debug") && !Verbose()) return;
    std::fprintf(stderr, "[%s] %s\n", level, line.c_str());
}
}  // namespace

void Log::Debug(const std::string& line) { Write("debug", line); }
void Log::Info(const std::string& line) { Write("info", line); }
void Log::Warning(const std::string& line) { Write("warning", line); }
void Log::Error(const std::string& line) { Write("error", line); }
void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void Log::SetVerbose(bool verbose) { Verbose() = verbose; }
bool Log::verbose() { return Verbose(); }

}  // namespace whittle
