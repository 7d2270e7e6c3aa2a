/*
 * Pins down how command line words become flags with values, and the exact wording of every
 * refusal listed. Read splits the words into pairs of flag and value without judging the value,
 * ReadEachOnce also refuses repeats, and Require looks for flags left out. Vector, Number,
 * PositiveNumber, Whole and Size then each turn one value into its type; they take the flag's name
 * only to put it into the message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/CommandLineParser.h"

namespace whittle::test {
namespace {

using P = CommandLineParser;

// Flags in the first list take a value, those in the second are switches and refuse one.
const P kParser({"--point", "--out"}, {"--fast"});

// Returns the text of an invalid_argument, or an empty string if nothing was thrown. Other
// exceptions pass through and fail the test.
std::string ErrorOf(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

TEST(CommandLineParser, EachErrorHasOneWording) {
    const struct {
        const char* name;
        std::function<void()> parse;
        std::string error;
    } cases[] = {
        {"unknown flag",
         [] {
             // The flag is refused before its value is looked at, so the message names the flag
             // and not 'red'.
             kParser.Read({"--colour", "red"});
         },
         "unknown option '--colour'"},
        {"unknown flag with its value", [] { kParser.Read({"--colour=red"}); }, "unknown option '--colour'"},
        {"word that is no flag", [] { kParser.Read({"red"}); }, "unknown option 'red'"},
        {"missing value at the end", [] { kParser.Read({"--point"}); }, "--point needs a value"},
        {"empty value", [] { kParser.Read({"--point="}); }, "--point needs a value"},
        {"switch with a value", [] { kParser.Read({"--fast=1"}); }, "--fast takes no value"},
        {"flag given twice",
         [] {
             // The two spellings, with a space and with an equals sign, count as the same flag.
             kParser.ReadEachOnce({"--out", "a", "--out=b"});
         },
         "--out is given twice"},
        {"required flag left out",
         [] {
             // Only the absent flag is named, since --out was given.
             P::Require(kParser.ReadEachOnce({"--out", "a"}), {"--out", "--point"});
         },
         "missing --point"},
        {"vector of two", [] { P::Vector("--point", "a,b"); }, "--point needs X,Y,Z, not 'a,b'"},
        {"vector of four", [] { P::Vector("--point", "1,2,3,4"); }, "--point needs X,Y,Z, not '1,2,3,4'"},
        {"vector past a float", [] { P::Vector("--point", "1e39,0,0"); }, "--point needs X,Y,Z, not '1e39,0,0'"},
        {"vector with a space", [] { P::Vector("--point", "1, 2,3"); }, "--point needs X,Y,Z, not '1, 2,3'"},
        {"number with trailing text", [] { P::Number("--size", "1cm"); }, "--size needs a number, not '1cm'"},
        {"number that is not finite", [] { P::Number("--size", "inf"); }, "--size needs a number, not 'inf'"},
        {"number past a float", [] { P::Number("--size", "1e39"); }, "--size 1e39 is out of range"},
        {"positive number of zero", [] { P::PositiveNumber("--dt", "0"); }, "--dt needs a positive number, not '0'"},
        {"positive number past a double", [] { P::PositiveNumber("--dt", "1e400"); }, "--dt 1e400 is out of range"},
        {"positive number over its limit", [] { P::PositiveNumber("--dt", "2", 1); },
         "--dt 2 is out of range: at most 1"},
        {"whole number with a fraction", [] { P::Whole("--frames", "2.5", 1, 9); },
         "--frames needs a positive whole number, not '2.5'"},
        {"whole number under its limit", [] { P::Whole("--brush", "-1", 0, 3); },
         "--brush needs a whole number from 0 to 3, not '-1'"},
        {"whole number over its limit", [] { P::Whole("--brush", "4", 0, 3); }, "--brush 4 is out of range: at most 3"},
        {"whole number past a long long", [] { P::Whole("--seed", "99999999999999999999", 1, 9); },
         "--seed 99999999999999999999 is out of range: at most 9"},
        {"size without an x", [] { P::Size("--size", "540", 8192); }, "--size needs WIDTHxHEIGHT, not '540'"},
        {"size of zero", [] { P::Size("--size", "0x960", 8192); }, "--size needs WIDTHxHEIGHT, not '0x960'"},
        {"size over its limit", [] { P::Size("--size", "540x9000", 8192); },
         "--size 540x9000 is out of range: at most 8192x8192"},
    };
    // Text of the wrong kind is answered with "needs", a readable number that is too large with
    // "out of range". For the range 0 to 3, 4 is out of range, but -1 gets the "needs" wording. A
    // float ends near 3.4e38, so 1e39 is too large as a number, while a vector holding it is
    // refused as a whole.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.parse), c.error) << c.name;
}

TEST(CommandLineParser, ValuesFollowTheirFlagEvenWhenTheyStartWithAMinus) {
    // A flag that takes a value claims the next word even if it starts with a minus. Only the
    // first equals sign splits a word, so --out=a=b gives a=b. The repeated --point is kept in
    // order, and its x passes because Read does not check values.
    const std::vector<P::Given> given = kParser.Read({"--fast", "--point", "-1,-0,2", "--out=a=b", "--point", "x"});
    // The loop below indexes the expected pairs by this size, so a wrong count must end the test.
    ASSERT_EQ(given.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {
        {"--fast", ""}, {"--point", "-1,-0,2"}, {"--out", "a=b"}, {"--point", "x"}};
    for (size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(given[i].flag, expected[i].first) << i;
        EXPECT_EQ(given[i].value, expected[i].second) << i;
    }
}

TEST(CommandLineParser, ReadsEachKindOfValue) {
    EXPECT_EQ(P::Vector("--point", "-1,0.5,2e3"), vec3(-1, 0.5f, 2000));
    EXPECT_EQ(P::Number("--depth", "-0.25"), -0.25f);
    // The upper limit is itself allowed: 1 passes with a limit of 1.
    EXPECT_EQ(P::PositiveNumber("--dt", "1", 1), 1.0);
    EXPECT_EQ(P::Whole("--brush", "0", 0, 3), 0);
    // This is 2^32 - 1, more than a 32-bit int can hold, so the result needs a wider type.
    EXPECT_EQ(P::Whole("--seed", "4294967295", 1, 4294967295), 4294967295);
    const P::Area size = P::Size("--size", "540x960", 8192);
    EXPECT_EQ(size.width, 540);
    EXPECT_EQ(size.height, 960);
}

}  // namespace
}  // namespace whittle::test
