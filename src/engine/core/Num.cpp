/*
 * Converts and rounds floating-point numbers and guards integer division. The two decimal
 * roundings work differently: DecimalRound reduces a float to an integer of up to seven digits and
 * a power of ten, while FixedRound cuts the exact decimal text and parses it back. At two places
 * 2.345f, stored as about 2.34500003, gives 2.34 from the first and 2.35 from the second.
 */
#include "engine/core/Num.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

// The last index equals kMaxDecimalScale. Negative scales in DecimalRound go no lower than -22, at
// the largest exponent it accepts.
constexpr std::array<double, 29> kPow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                           1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                           1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

constexpr int kMaxDecimalScale = 28;

// Writes v with `places` decimals, halves away from zero, into a string.
std::string FormatFixedAwayFromZero(double v, int places) {
    // Every double has a finite decimal expansion of at most 1074 fraction digits, so this precision
    // is exact and the first dropped digit is the true one (no rounding has happened yet).
    constexpr int kExactDigits = 1100;
    // Room for the longest result: a sign, 309 integer digits, the point and 1100 decimals make
    // 1411 characters. v must be finite, because "inf" has no point to find below.
    static thread_local std::string buffer(1500, '\0');
    auto res = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed,
                             kExactDigits);
    std::string text(buffer.data(), res.ptr);
    size_t dot = text.find('.');
    // With zero places the point is dropped too.
    size_t keep = dot + (places > 0 ? static_cast<size_t>(places) + 1 : 0);
    bool roundUp = text[dot + 1 + static_cast<size_t>(places)] >= '5';
    text.resize(keep);
    if (roundUp) {
        // Add one unit in the last kept place, carrying through nines.
        size_t i = text.size();
        bool carry = true;
        while (carry && i > 0) {
            --i;
            char& c = text[i];
            if (c == '.') continue;
            if (c == '-') break;
            if (c == '9') {
                c = '0';
            } else {
                ++c;
                carry = false;
            }
        }
        // A carry left over means that the kept digits were all nines: 9.75 at 0 places keeps "9",
        // turns it into "0" and becomes "10". A minus sign stays in front.
        if (carry) {
            size_t at = (text[0] == '-') ? 1 : 0;
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), '1');
        }
    }
    return text;
}

void CheckPlaces(int places, int max) {
    if (places < 0 || places > max) throw std::out_of_range("decimal places out of range");
}

} // namespace

// The lower bound lies one below INT_MIN because -2147483648.5 still truncates into range.
int32_t Num::TruncToInt(double v) {
    // NaN fails both comparisons.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int64_t Num::TruncToInt64(double v) {
    // Doubles near -2^63 are too coarse to hold a fraction, so here the minimum itself is the
    // bound.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

double Num::RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    double lower = std::floor(v);
    double diff = v - lower; // exact for every double
    if (diff > 0.5) return lower + 1.0;
    if (diff < 0.5) return lower;
    // On a tie the even neighbour wins: 2.5 gives 2, and -1.5, whose floor is -2, gives -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// Floors first, since truncation alone would turn -0.5 into 0 instead of -1.
int32_t Num::FloorToInt(double v) {
    return TruncToInt(std::floor(v));
}

int32_t Num::CeilToInt(double v) {
    return TruncToInt(std::ceil(v));
}

float Num::DecimalRound(float v, int places) {
    CheckPlaces(places, kMaxDecimalScale);
    uint32_t bits = std::bit_cast<uint32_t>(v);
    // For normal floats |v| lies in [2^(exp-1), 2^exp). NaN and infinities get 129, so the next
    // check catches them too.
    int exp = static_cast<int>((bits >> 23) & 0xFFu) - 126;
    if (exp > 96) throw std::overflow_error("value was either too large or too small for a decimal");
    if (exp < -94) return 0.0f; // rounds to zero at every decimal scale
    bool negative = std::signbit(v);
    double dbl = std::fabs(static_cast<double>(v));

    // Scale the value to a 7-digit integer; `power` is the decimal scale that undoes it.
    int power = 6 - ((exp * 19728) >> 16); // 19728 / 65536 ~ log10(2)
    if (power >= 0) {
        if (power > kMaxDecimalScale) power = kMaxDecimalScale;
        dbl *= kPow10[static_cast<size_t>(power)];
    } else if (power != -1 || dbl >= 1e7) {
        dbl /= kPow10[static_cast<size_t>(-power)];
    } else {
        // The estimate overshot: 9000000 has exp 24 and so power -1, yet it already has seven
        // digits.
        power = 0;
    }
    // The estimate sees only the exponent and can fall one short: 9 starts with power 5 and
    // 900000, corrected to 6 and 9000000.
    if (dbl < 1e6 && power < kMaxDecimalScale) {
        dbl *= 10;
        ++power;
    }
    auto mant = static_cast<uint64_t>(RoundHalfEven(dbl));
    if (mant == 0) return 0.0f;

    double result;
    if (power <= places) {
        result = power >= 0 ? static_cast<double>(mant) / kPow10[static_cast<size_t>(power)]
                            : static_cast<double>(mant) * kPow10[static_cast<size_t>(-power)];
    } else {
        uint64_t div = 1;
        for (int i = places; i < power; ++i)
            div *= 10;
        uint64_t q = mant / div;
        uint64_t r = mant % div;
        // For 2.345f at two places mant is 2345000, which leaves q 234 and r 5000 of 10000: a tie,
        // so the even 234 stays.
        if (2 * r > div || (2 * r == div && (q & 1u) != 0)) ++q;
        result = static_cast<double>(q) / kPow10[static_cast<size_t>(places)];
    }
    return static_cast<float>(negative ? -result : result);
}

// A small negative value can come back as -0.0, since the text keeps its sign.
double Num::FixedRound(double v, int places) {
    CheckPlaces(places, 99);
    if (!std::isfinite(v)) return v;
    std::string text = FormatFixedAwayFromZero(v, places);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

float Num::FixedRound(float v, int places) {
    CheckPlaces(places, 99);
    if (!std::isfinite(v)) return v;
    std::string text = FormatFixedAwayFromZero(static_cast<double>(v), places);
    float out = 0;
    // Read straight into a float: the nearest float to the text, with no double rounding.
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

namespace {
template <class T> void CheckDivision(T a, T b) {
    if (b == 0) throw std::domain_error("Attempted to divide by zero.");
    // The quotient would be one past the maximum. The remainder needs this check too, as C++
    // leaves a % b undefined when a / b does not fit.
    if (b == -1 && a == std::numeric_limits<T>::min())
        throw std::overflow_error("Arithmetic operation resulted in an overflow.");
}
} // namespace

int32_t Num::DivOrThrow(int32_t a, int32_t b) {
    CheckDivision(a, b);
    return a / b;
}
int64_t Num::DivOrThrow(int64_t a, int64_t b) {
    CheckDivision(a, b);
    return a / b;
}
int32_t Num::ModOrThrow(int32_t a, int32_t b) {
    CheckDivision(a, b);
    return a % b;
}
int64_t Num::ModOrThrow(int64_t a, int64_t b) {
    CheckDivision(a, b);
    return a % b;
}

} // namespace engine
