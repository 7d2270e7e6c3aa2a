#pragma once
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace whittle {

// Reads "--flag VALUE", "--flag=VALUE" and switches, and turns values into numbers. Each error
// is thrown as std::invalid_argument with one line in one wording, such as
// "--point needs X,Y,Z, not 'a,b'"; the program prints it with its own prefix.
class CommandLineParser {
public:
    struct Given {
        std::string flag, value;  // value is empty for a switch
    };
    struct Area {
        int width = 0, height = 0;
    };

    CommandLineParser(std::vector<std::string> valueFlags, std::vector<std::string> switches = {});

    // The flags in the order given; a value may start with '-'.
    std::vector<Given> Read(const std::vector<std::string>& arguments) const;
    // The flags by name; one given twice is refused.
    std::map<std::string, std::string> ReadEachOnce(const std::vector<std::string>& arguments) const;
    static void Require(const std::map<std::string, std::string>& given, const std::vector<std::string>& flags);

    static float Number(const std::string& flag, const std::string& text);  // any finite float
    static double PositiveNumber(const std::string& flag, const std::string& text,
                                 double most = std::numeric_limits<double>::infinity());
    static long long Whole(const std::string& flag, const std::string& text, long long least, long long most);
    static vec3 Vector(const std::string& flag, const std::string& text);          // X,Y,Z
    static Area Size(const std::string& flag, const std::string& text, int most);  // WxH

private:
    std::vector<std::string> valueFlags_, switches_;
};

}  // namespace whittle
