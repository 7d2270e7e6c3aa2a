#include "CommandLine.h"

#include "platform/core/NumberText.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace whittle {
namespace {
[[noreturn]] void Bad(const std::string& line) { throw std::invalid_argument(line); }

std::from_chars_result ReadNumber(const char* first, const char* last, double& v) {
    return NumberText::Read(first, last, v);
}

// Frames a run may be asked for; far beyond any real run, well inside a long.
constexpr double kMostFrames = 1e12;

[[noreturn]] void OutOfRange(std::string_view flag, std::string_view text, const std::string& why) {
    Bad(std::string(flag) + " " + std::string(text) + " is out of range" + why);
}

double PositiveNumber(std::string_view flag, std::string_view text) {
    double v = 0;
    auto [end, ec] = ReadNumber(text.data(), text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range && end == text.data() + text.size()) OutOfRange(flag, text, "");
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v <= 0)
        Bad(std::string(flag) + " needs a positive number, not '" + std::string(text) + "'");
    return v;
}

long PositiveWhole(std::string_view flag, std::string_view text) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range && end == text.data() + text.size()) OutOfRange(flag, text, "");
    if (ec != std::errc() || end != text.data() + text.size() || v <= 0)
        Bad(std::string(flag) + " needs a positive whole number, not '" + std::string(text) + "'");
    return v;
}

long PositiveWholeUpTo(std::string_view flag, std::string_view text, long most) {
    long v = PositiveWhole(flag, text);
    if (v > most) OutOfRange(flag, text, ": at most " + std::to_string(most));
    return v;
}

unsigned Seed(std::string_view text) {
    return static_cast<unsigned>(PositiveWholeUpTo("--seed", text, std::numeric_limits<unsigned>::max()));
}

int PositiveInt(std::string_view flag, std::string_view text) {
    return static_cast<int>(PositiveWholeUpTo(flag, text, std::numeric_limits<int>::max()));
}

// What --autoplay, --levels, --shots and --screenshot ask of each other.
void CheckAutoplay(const CommandLine& c) {
    if (c.autoplay && !c.inputFile.empty()) Bad("give --autoplay or --input, not both");
    if (!c.autoplay && c.levels) Bad("--levels counts the levels --autoplay plays; give --autoplay too");
    if (!c.autoplay && !c.shotsDir.empty()) Bad("--shots takes its pictures as --autoplay plays; give --autoplay too");
    if (!c.autoplay && !c.memoryLog.empty()) Bad("--memory-log counts the levels --autoplay plays; give --autoplay too");
    if (c.autoplay && !c.screenshot.empty() && !c.seconds && !c.frames)
        Bad("--screenshot with --autoplay needs --seconds or --frames; --shots DIR takes every level part");
}

void ParseSize(std::string_view text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) Bad("--size needs WIDTHxHEIGHT, such as 540x960, not '" + std::string(text) + "'");
    long w = PositiveWhole("--size", text.substr(0, x));
    long h = PositiveWhole("--size", text.substr(x + 1));
    if (w > 8192 || h > 8192) Bad("--size may be at most 8192x8192");
    width = static_cast<int>(w);
    height = static_cast<int>(h);
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: whittle [--headless] [--data-dir DIR] [--seconds S | --frames N] [--dt SEC] [--input FILE]\n"
           "               [--size WxH] [--screenshot FILE] [--fps] [--seed N] [--assets DIR] [--scene FILE]\n";
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine c;
    std::string_view secondsText;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) Bad(std::string(flag) + " needs a value");
            std::string_view v = argv[++i];
            if (v.empty()) Bad(std::string(flag) + " needs a value");
            return v;
        };
        if (flag == "--headless") c.headless = true;
        else if (flag == "--fps") c.showFps = true;
        else if (flag == "--help" || flag == "-h") c.help = true;
        else if (flag == "--data-dir") c.dataDir = value();
        else if (flag == "--assets") c.assetDir = value();
        else if (flag == "--input") c.inputFile = value();
        else if (flag == "--screenshot") c.screenshot = value();
        else if (flag == "--scene") c.scene = value();
        else if (flag == "--seconds") c.seconds = PositiveNumber(flag, secondsText = value());
        else if (flag == "--frames") c.frames = PositiveWhole(flag, value());
        else if (flag == "--dt") c.dt = PositiveNumber(flag, value());
        else if (flag == "--size") ParseSize(value(), c.width, c.height);
        else if (flag == "--seed") c.seed = Seed(value());
        else if (flag == "--autoplay") c.autoplay = true;
        else if (flag == "--levels") c.levels = PositiveInt(flag, value());
        else if (flag == "--level") c.level = PositiveInt(flag, value());
        else if (flag == "--shots") c.shotsDir = value();
        else if (flag == "--memory-log") c.memoryLog = value();
        else Bad("unknown option '" + std::string(flag) + "'");
    }
    if (c.seconds && c.frames) Bad("give --seconds or --frames, not both");
    if (c.dt > 1) Bad("--dt may be at most 1 second");
    CheckAutoplay(c);
    if (c.frames && *c.frames > kMostFrames) OutOfRange("--frames", std::to_string(*c.frames), ": at most 1e12 frames");
    if (c.seconds && *c.seconds / c.dt > kMostFrames)
        OutOfRange("--seconds", secondsText, ": at most 1e12 frames of --dt");
    return c;
}

}  // namespace whittle
