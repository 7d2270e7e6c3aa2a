/*
 * Turns the argument list into a CommandLine, first flag by flag and then as a whole. The parser
 * splits the arguments into flag and value pairs, Take stores each pair in its field, and the
 * rules between flags are checked once the last pair is in, so they hold in whatever order the
 * flags were typed. A refusal made here is thrown as std::invalid_argument with a single line of
 * text.
 */
#include "CommandLine.h"

#include "platform/core/CommandLineParser.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace whittle {
namespace {
[[noreturn]] void Bad(const std::string& line) { throw std::invalid_argument(line); }

// Frames a run may be asked for; far beyond any real run.
constexpr double kMostFrames = 1e12;
// A long has 32 bits in the web build.
constexpr long long kMostWholeFrames = std::min<long long>(kMostFrames, std::numeric_limits<long>::max());

// The first list holds the flags that Take reads a value for, the second those that stand alone. A
// new flag needs an entry here and a branch in Take, which passes over a flag it has no branch for
// without a word.
const CommandLineParser& Parser() {
    static const CommandLineParser parser(
        {"--data-dir", "--assets", "--input", "--screenshot", "--scene", "--seconds", "--frames", "--dt", "--size",
         "--seed", "--levels", "--level", "--shots", "--memory-log", "--record"},
        {"--headless", "--fps", "--help", "-h", "--autoplay", "--verbose"});
    return parser;
}

// The range handed to Whole is that of a positive int, so the narrowing cast keeps the value.
int PositiveInt(const std::string& flag, const std::string& text) {
    return static_cast<int>(CommandLineParser::Whole(flag, text, 1, std::numeric_limits<int>::max()));
}

void Take(CommandLine& c, const std::string& flag, const std::string& value) {
    using P = CommandLineParser;
    if (flag == "--headless") c.headless = true;
    else if (flag == "--fps") c.showFps = true;
    else if (flag == "--verbose") c.verbose = true;
    else if (flag == "--help" || flag == "-h") c.help = true;
    else if (flag == "--autoplay") c.autoplay = true;
    else if (flag == "--data-dir") c.dataDir = value;
    else if (flag == "--assets") c.assetDir = value;
    else if (flag == "--input") c.inputFile = value;
    else if (flag == "--record") c.recordFile = value;
    else if (flag == "--screenshot") c.screenshot = value;
    else if (flag == "--scene") c.scene = value;
    else if (flag == "--shots") c.shotsDir = value;
    else if (flag == "--memory-log") c.memoryLog = value;
    else if (flag == "--seconds") c.seconds = P::PositiveNumber(flag, value);
    else if (flag == "--frames") c.frames = static_cast<long>(P::Whole(flag, value, 1, kMostWholeFrames));
    else if (flag == "--dt") c.dt = P::PositiveNumber(flag, value, 1);
    else if (flag == "--seed")
        c.seed = static_cast<unsigned>(P::Whole(flag, value, 1, std::numeric_limits<unsigned>::max()));
    else if (flag == "--levels") c.levels = PositiveInt(flag, value);
    else if (flag == "--level") c.level = PositiveInt(flag, value);
    else if (flag == "--size") {
        const CommandLineParser::Area size = P::Size(flag, value, 8192);
        c.width = size.width;
        c.height = size.height;
    }
}

// What --autoplay, --levels, --shots and --screenshot ask of each other.
void CheckAutoplay(const CommandLine& c) {
    if (c.autoplay && !c.inputFile.empty()) Bad("give --autoplay or --input, not both");
    // The optional tests whether the flag was given, not its number.
    if (!c.autoplay && c.levels) Bad("--levels counts the levels --autoplay plays; give --autoplay too");
    if (!c.autoplay && !c.shotsDir.empty()) Bad("--shots takes its pictures as --autoplay plays; give --autoplay too");
    if (!c.autoplay && !c.memoryLog.empty())
        Bad("--memory-log counts the levels --autoplay plays; give --autoplay too");
    // Without a length, autoplay runs until its levels are done, so no frame is known beforehand
    // as the last one to take the picture in.
    if (c.autoplay && !c.screenshot.empty() && !c.seconds && !c.frames)
        Bad("--screenshot with --autoplay needs --seconds or --frames; --shots DIR takes every level part");
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: whittle [--headless] [--data-dir DIR] [--seconds S | --frames N] [--dt SEC] [--input FILE]\n"
           "               [--size WxH] [--screenshot FILE] [--fps] [--seed N] [--assets DIR] [--scene FILE]\n"
           "               [--verbose] [--record FILE]\n";
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine c;
    std::string secondsText;
    // Skips the program name in argv[0], so argc must be at least 1.
    for (const CommandLineParser::Given& g : Parser().Read(std::vector<std::string>(argv + 1, argv + argc))) {
        Take(c, g.flag, g.value);
        // The field keeps a double; the range message below quotes the text as it was typed.
        if (g.flag == "--seconds") secondsText = g.value;
    }
    if (c.seconds && c.frames) Bad("give --seconds or --frames, not both");
    CheckAutoplay(c);
    if (!c.recordFile.empty() && (c.headless || c.autoplay || !c.inputFile.empty()))
        Bad("--record records the pointer of a window session; give it without --headless, --autoplay and --input");
    // Waits until after the loop because --dt may follow --seconds. With the default 1/60,
    // --seconds 1e11 would be 6e12 frames and is refused.
    if (c.seconds && *c.seconds / c.dt > kMostFrames)
        Bad("--seconds " + secondsText + " is out of range: at most 1e12 frames of --dt");
    return c;
}

}  // namespace whittle
