#include "LathePassOptions.h"

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace whittle {
namespace {

const std::vector<std::string> kRequired = {"--mesh", "--out", "--brush", "--center", "--brush-pos",
                                            "--size", "--depth", "--lerp"};
const std::vector<std::string> kOptional = {"--fill-pos", "--average-distance", "--passes"};

[[noreturn]] void Fail(const std::string& line) { throw std::invalid_argument(line); }

bool Known(const std::string& flag) {
    for (const auto* list : {&kRequired, &kOptional})
        for (const std::string& f : *list)
            if (f == flag) return true;
    return false;
}

float ParseFloat(const std::string& flag, const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value))
        Fail(flag + " needs a number, not '" + text + "'");
    return value;
}

vec3 ParseVector(const std::string& flag, const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ',') parts.emplace_back();
        else parts.back() += c;
    }
    if (parts.size() != 3) Fail(flag + " needs X,Y,Z, not '" + text + "'");
    vec3 v;
    for (int i = 0; i < 3; ++i) {
        float value = 0;
        const std::string& p = parts[static_cast<size_t>(i)];
        auto [ptr, error] = std::from_chars(p.data(), p.data() + p.size(), value);
        if (p.empty() || error != std::errc() || ptr != p.data() + p.size() || !std::isfinite(value))
            Fail(flag + " needs X,Y,Z, not '" + text + "'");
        v[i] = value;
    }
    return v;
}

int ParseWhole(const std::string& flag, const std::string& text, int low, int high, const std::string& what) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end || value < low || value > high)
        Fail(flag + " needs " + what + ", not '" + text + "'");
    return value;
}

// Flags with their values, from "--flag VALUE" or "--flag=VALUE"; a value may start with '-'.
std::map<std::string, std::string> ReadFlags(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> flags;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i], value;
        if (flag.rfind("--", 0) != 0) Fail("unexpected argument '" + flag + "'");
        const size_t equals = flag.find('=');
        if (equals != std::string::npos) {
            value = flag.substr(equals + 1);
            flag.resize(equals);
        } else {
            if (!Known(flag)) Fail("unknown option '" + flag + "'");
            if (i + 1 >= arguments.size()) Fail(flag + " needs a value");
            value = arguments[++i];
        }
        if (!Known(flag)) Fail("unknown option '" + flag + "'");
        if (!flags.emplace(flag, value).second) Fail(flag + " is given twice");
    }
    for (const std::string& f : kRequired)
        if (!flags.count(f)) Fail("missing " + f);
    return flags;
}

}  // namespace

LathePassOptions LathePassOptions::Parse(const std::vector<std::string>& arguments) {
    const std::map<std::string, std::string> flags = ReadFlags(arguments);
    LathePassOptions o;
    o.mesh = flags.at("--mesh");
    o.out = flags.at("--out");
    if (o.mesh.empty()) Fail("--mesh needs a file");
    if (o.out.empty()) Fail("--out needs a file");
    o.brush = ParseWhole("--brush", flags.at("--brush"), 0, 3, "0, 1, 2 or 3");
    o.center = ParseVector("--center", flags.at("--center"));
    o.brushPosition = ParseVector("--brush-pos", flags.at("--brush-pos"));
    o.size = ParseFloat("--size", flags.at("--size"));
    o.depth = ParseFloat("--depth", flags.at("--depth"));
    o.lerp = ParseFloat("--lerp", flags.at("--lerp"));
    if (auto it = flags.find("--fill-pos"); it != flags.end()) o.fillPosition = ParseVector("--fill-pos", it->second);
    if (auto it = flags.find("--average-distance"); it != flags.end())
        o.averageDistance = ParseFloat("--average-distance", it->second);
    if (auto it = flags.find("--passes"); it != flags.end())
        o.passes = ParseWhole("--passes", it->second, 1, 1000000, "a positive whole number");
    if (o.brush == 3 && !o.averageDistance) Fail("--brush 3 needs --average-distance for its neighbour table");
    return o;
}

const char* LathePassOptions::Usage() {
    return "usage: lathe_pass --mesh IN.obj --out OUT.obj --brush K --center X,Y,Z --brush-pos X,Y,Z --size BX "
           "--depth D --lerp L [--fill-pos X,Y,Z] [--average-distance A] [--passes N]";
}

}  // namespace whittle
