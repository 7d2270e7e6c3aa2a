/*
 * Turns the argument list into a LathePassOptions. The flags are split by name, the required ones
 * are checked for presence, each value is converted, and last comes a check that spans two flags.
 * The two name lists drive the first two stages, so a new flag must join one of them as well as
 * get its own conversion.
 */
#include "LathePassOptions.h"

#include <map>
#include <stdexcept>

#include "platform/core/CommandLineParser.h"

namespace whittle {
namespace {

const std::vector<std::string> kRequired = {"--mesh",      "--out",  "--brush", "--center",
                                            "--brush-pos", "--size", "--depth", "--lerp"};
const std::vector<std::string> kOptional = {"--fill-pos", "--average-distance", "--passes"};

[[noreturn]] void Fail(const std::string& line) { throw std::invalid_argument(line); }

std::vector<std::string> KnownFlags() {
    std::vector<std::string> known = kRequired;
    known.insert(known.end(), kOptional.begin(), kOptional.end());
    return known;
}

}  // namespace

LathePassOptions LathePassOptions::Parse(const std::vector<std::string>& arguments) {
    using P = CommandLineParser;
    const std::map<std::string, std::string> flags = P(KnownFlags()).ReadEachOnce(arguments);
    // Precedes the at() calls, which on a missing key would throw std::out_of_range without naming
    // the flag.
    P::Require(flags, kRequired);
    LathePassOptions o;
    o.mesh = flags.at("--mesh");
    o.out = flags.at("--out");
    o.brush = static_cast<int>(P::Whole("--brush", flags.at("--brush"), 0, 3));
    o.center = P::Vector("--center", flags.at("--center"));
    o.brushPosition = P::Vector("--brush-pos", flags.at("--brush-pos"));
    o.size = P::Number("--size", flags.at("--size"));
    o.depth = P::Number("--depth", flags.at("--depth"));
    o.lerp = P::Number("--lerp", flags.at("--lerp"));
    // When left out, an optional flag keeps the struct's default: no fill position, no average
    // distance, one pass.
    if (auto it = flags.find("--fill-pos"); it != flags.end()) o.fillPosition = P::Vector("--fill-pos", it->second);
    if (auto it = flags.find("--average-distance"); it != flags.end())
        o.averageDistance = P::Number("--average-distance", it->second);
    if (auto it = flags.find("--passes"); it != flags.end())
        o.passes = static_cast<int>(P::Whole("--passes", it->second, 1, 1000000));
    // Checked after both values are read, so the order of the flags on the command line does not
    // matter.
    if (o.brush == 3 && !o.averageDistance) Fail("--brush 3 needs --average-distance for its neighbour table");
    return o;
}

const char* LathePassOptions::Usage() {
    return "usage: lathe_pass --mesh IN.obj --out OUT.obj --brush K --center X,Y,Z --brush-pos X,Y,Z --size BX "
           "--depth D --lerp L [--fill-pos X,Y,Z] [--average-distance A] [--passes N]";
}

}  // namespace whittle
