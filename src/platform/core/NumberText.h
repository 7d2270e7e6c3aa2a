#pragma once
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

namespace whittle {

// Floating-point text without the locale. The web toolchain's libc++ has no floating-point
// from_chars or to_chars, so it reads and writes through the C library, whose locale there is "C".
struct NumberText {
    // Reads a number from the front of [first, last); what follows it is left.
    template <class T>
    static std::from_chars_result Read(const char* first, const char* last, T& value) {
#ifdef __EMSCRIPTEN__
        const std::string text(first, last);
        char* end = nullptr;
        if (text.empty() || text[0] == ' ' || text[0] == '\t' || text[0] == '\n')
            return {first, std::errc::invalid_argument};
        errno = 0;
        const double v = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) return {first, std::errc::invalid_argument};
        const char* stop = first + (end - text.c_str());
        // "inf" and "nan" read as from_chars reads them; only a number too large is out of range.
        const bool tooLarge = std::isfinite(v) && (v > static_cast<double>(std::numeric_limits<T>::max()) ||
                                                   v < -static_cast<double>(std::numeric_limits<T>::max()));
        if ((errno == ERANGE && std::isinf(v)) || tooLarge) return {stop, std::errc::result_out_of_range};
        value = static_cast<T>(v);
        return {stop, std::errc()};
#else
        return std::from_chars(first, last, value);
#endif
    }

    // Writes `value` with nine significant digits, as "%.9g" does: enough to read a float back.
    static char* WriteNine(char* first, char* last, float value) {
#ifdef __EMSCRIPTEN__
        const int n = std::snprintf(first, static_cast<size_t>(last - first), "%.9g", value);
        return first + (n > 0 ? std::min<int>(n, static_cast<int>(last - first) - 1) : 0);
#else
        return std::to_chars(first, last, value, std::chars_format::general, 9).ptr;
#endif
    }
};

}  // namespace whittle
