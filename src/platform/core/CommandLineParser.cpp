/*
 * Splits arguments into flags and values against two lists of known names, then turns value text
 * into checked numbers. Read does the splitting, and ReadEachOnce builds a map on top of it that
 * Require can test for missing flags. The number methods are static and share ReadReal and
 * ReadWhole, whose result tells malformed text from a value too large to hold. Every refusal ends
 * in Fail, which throws, so code after a failed test can rely on what was tested.
 */
#include "CommandLineParser.h"

#include "platform/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace whittle {
namespace {

// Kept as three outcomes because the last two lead to different messages: Needs for text of the
// wrong form, OutOfRange for a number that does not fit.
enum class Reading { kRead, kNotANumber, kOutOfRange };

[[noreturn]] void Fail(const std::string& line) { throw std::invalid_argument(line); }

[[noreturn]] void Needs(const std::string& flag, const std::string& what, const std::string& text) {
    Fail(flag + " needs " + what + ", not '" + text + "'");
}

// An empty `most` leaves the limit out. With one, the line reads like "--count 11 is out of range:
// at most 10".
[[noreturn]] void OutOfRange(const std::string& flag, const std::string& text, const std::string& most) {
    Fail(flag + " " + text + " is out of range" + (most.empty() ? "" : ": at most " + most));
}

bool Contains(const std::vector<std::string>& flags, const std::string& flag) {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

template <class T>
Reading ReadReal(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = NumberText::Read(text.data(), end, value);
    // Tested before the error code, so text with anything left over counts as malformed even if
    // its number is also too large.
    if (stop != end) return Reading::kNotANumber;
    if (error == std::errc::result_out_of_range) return Reading::kOutOfRange;
    // Infinity and NaN can be read without an error, so they are refused here.
    return error == std::errc() && std::isfinite(value) ? Reading::kRead : Reading::kNotANumber;
}

// The whole text must be digits with an optional minus: std::from_chars takes no leading space or
// plus sign, so " 5" and "+5" are refused, as are "12a" and empty text.
Reading ReadWhole(const std::string& text, long long& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end) return Reading::kNotANumber;
    if (error == std::errc::result_out_of_range) return Reading::kOutOfRange;
    return error == std::errc() ? Reading::kRead : Reading::kNotANumber;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    // Starts with one empty part, so there is one part more than separators: "1,,3" gives "1", ""
    // and "3", and empty text gives a single empty part.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

}  // namespace

// Names are listed with their dashes, since Read compares them with the flag as typed.
CommandLineParser::CommandLineParser(std::vector<std::string> valueFlags, std::vector<std::string> switches)
    : valueFlags_(std::move(valueFlags)), switches_(std::move(switches)) {}

std::vector<CommandLineParser::Given> CommandLineParser::Read(const std::vector<std::string>& arguments) const {
    std::vector<Given> given;
    for (size_t i = 0; i < arguments.size(); ++i) {
        Given g{arguments[i], ""};
        const size_t equals = g.flag.find('=');
        // Only a double dash allows the joined form, and the first '=' splits it: "--name=a=b"
        // gives the flag "--name" and the value "a=b".
        const bool joined = g.flag.rfind("--", 0) == 0 && equals != std::string::npos;
        if (joined) {
            // The value is copied out before the flag is cut, as both come from the same string.
            g.value = g.flag.substr(equals + 1);
            g.flag.resize(equals);
        }
        if (Contains(switches_, g.flag)) {
            // A switch with '=' is refused even if nothing follows the sign.
            if (joined) Fail(g.flag + " takes no value");
        } else if (Contains(valueFlags_, g.flag)) {
            // The next argument is taken whatever it looks like, which lets "--point -1,0,0" work;
            // advancing i keeps it from being read as a flag itself. At the end of the list the
            // value stays empty and is refused below, just like "--point=".
            if (!joined && i + 1 < arguments.size()) g.value = arguments[++i];
            if (g.value.empty()) Fail(g.flag + " needs a value");
        } else {
            Fail("unknown option '" + g.flag + "'");
        }
        given.push_back(std::move(g));
    }
    return given;
}

std::map<std::string, std::string> CommandLineParser::ReadEachOnce(const std::vector<std::string>& arguments) const {
    std::map<std::string, std::string> flags;
    // The flag is copied into the map and just the value is moved, so the name is still there for
    // the message.
    for (Given& g : Read(arguments))
        if (!flags.emplace(g.flag, std::move(g.value)).second) Fail(g.flag + " is given twice");
    return flags;
}

// Stops at the first absent flag, in the order of `flags`, so one error names one flag.
void CommandLineParser::Require(const std::map<std::string, std::string>& given,
                                const std::vector<std::string>& flags) {
    for (const std::string& flag : flags)
        if (!given.count(flag)) Fail("missing " + flag);
}

float CommandLineParser::Number(const std::string& flag, const std::string& text) {
    float value = 0;
    const Reading reading = ReadReal(text, value);
    // A number too large for a float is reported without a limit, since this method has none of
    // its own to name.
    if (reading == Reading::kOutOfRange) OutOfRange(flag, text, "");
    if (reading != Reading::kRead) Needs(flag, "a number", text);
    return value;
}

double CommandLineParser::PositiveNumber(const std::string& flag, const std::string& text, double most) {
    char mostText[32];
    // With no limit the text has zero length, which makes OutOfRange leave out the "at most" part.
    const char* mostEnd =
        std::isinf(most) ? mostText : NumberText::WriteNine(mostText, mostText + sizeof mostText, float(most));
    const std::string mostLine(static_cast<const char*>(mostText), mostEnd);
    double value = 0;
    const Reading reading = ReadReal(text, value);
    if (reading == Reading::kOutOfRange) OutOfRange(flag, text, mostLine);
    // Zero and negative values are reported as the wrong kind of number, not as out of range.
    if (reading != Reading::kRead || value <= 0) Needs(flag, "a positive number", text);
    if (value > most) OutOfRange(flag, text, mostLine);
    return value;
}

long long CommandLineParser::Whole(const std::string& flag, const std::string& text, long long least, long long most) {
    const std::string what = least == 1
                                 ? "a positive whole number"
                                 : "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
    long long value = 0;
    const Reading reading = ReadWhole(text, value);
    // Too large is tested first and names the limit; too small falls through to the wording of
    // what is needed. For 1 to 10, "11" gives "at most 10" and "0" gives "needs a positive whole
    // number".
    if (reading == Reading::kOutOfRange || (reading == Reading::kRead && value > most))
        OutOfRange(flag, text, std::to_string(most));
    if (reading != Reading::kRead || value < least) Needs(flag, what, text);
    return value;
}

vec3 CommandLineParser::Vector(const std::string& flag, const std::string& text) {
    const std::vector<std::string> parts = SplitAt(text, ',');
    vec3 v(0);
    // Needs throws, so the loop below can index three parts without a further test.
    if (parts.size() != 3) Needs(flag, "X,Y,Z", text);
    for (int i = 0; i < 3; ++i)
        if (ReadReal(parts[static_cast<size_t>(i)], v[i]) != Reading::kRead) Needs(flag, "X,Y,Z", text);
    return v;
}

CommandLineParser::Area CommandLineParser::Size(const std::string& flag, const std::string& text, int most) {
    const std::vector<std::string> parts = SplitAt(text, 'x');
    long long side[2] = {0, 0};
    if (parts.size() != 2) Needs(flag, "WIDTHxHEIGHT", text);
    // Gathered rather than thrown at once, so a malformed second side is reported first: with a
    // limit of 4096, "5000xabc" gets the format message and "5000x100" gets "at most 4096x4096".
    bool tooLarge = false;
    for (int i = 0; i < 2; ++i) {
        const Reading reading = ReadWhole(parts[static_cast<size_t>(i)], side[i]);
        if (reading == Reading::kNotANumber || (reading == Reading::kRead && side[i] <= 0))
            Needs(flag, "WIDTHxHEIGHT", text);
        tooLarge |= reading == Reading::kOutOfRange || side[i] > most;
    }
    if (tooLarge) OutOfRange(flag, text, std::to_string(most) + "x" + std::to_string(most));
    // Both sides now lie between 1 and `most`, itself an int, so the casts lose nothing.
    return {static_cast<int>(side[0]), static_cast<int>(side[1])};
}

}  // namespace whittle
