#pragma once
// Text pieces shared by the date and the time-span formatting.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/text/FormatException.h"

namespace fw::timetext {

// How many times the format character at i repeats from there (at least once): the width of its field.
inline size_t RunAt(std::string_view format, size_t i) {
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == format[i])
        ++run;
    return run;
}

// Appends the number, left-padded with zeros to at least width digits.
inline void Pad(std::string& out, int64_t v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) out.append(static_cast<size_t>(width) - s.size(), '0');
    out += s;
}

// The first `run` digits of a seven-digit tick fraction ("f" fields); with trimZeros ("F" fields) its
// trailing zeros are dropped, so an all-zero fraction gives "". More than seven digits is a bad format.
inline std::string FractionDigits(int64_t frac, size_t run, bool trimZeros) {
    if (run > 7) throw FormatException("Input string was not in a correct format.");
    std::string f;
    Pad(f, frac, 7);
    f.resize(run);
    if (trimZeros) {
        while (!f.empty() && f.back() == '0')
            f.pop_back();
    }
    return f;
}

} // namespace fw::timetext
