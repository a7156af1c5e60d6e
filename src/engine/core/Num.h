#pragma once
// Number conversions with the game's rules: float-to-int casts behave as on the original x86-64
// runtime (INT_MIN for NaN and out-of-range values), rounding is half to even unless a function says
// otherwise, and integer division by zero raises instead of being undefined.
#include <cstdint>
#include <stdexcept>

namespace engine {

struct Num {
    // Truncates toward zero. NaN, infinities and values outside the int range give INT_MIN.
    static int32_t TruncToInt(double v);
    static int32_t TruncToInt(float v) { return TruncToInt(static_cast<double>(v)); }
    static int64_t TruncToInt64(double v);

    // Round to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> 0).
    static double RoundHalfEven(double v);
    static int32_t RoundToInt(double v) { return TruncToInt(RoundHalfEven(v)); }
    static int32_t RoundToInt(float v) { return RoundToInt(static_cast<double>(v)); }
    static int32_t FloorToInt(double v);
    static int32_t FloorToInt(float v) { return FloorToInt(static_cast<double>(v)); }
    static int32_t CeilToInt(double v);
    static int32_t CeilToInt(float v) { return CeilToInt(static_cast<double>(v)); }

    // The float turned into a decimal of at most 7 significant digits (nearest, halves to even), then
    // rounded to `places` decimals with halves to even; the result is returned as a float.
    // places must lie in [0, 28] (std::out_of_range otherwise); NaN, infinities and values beyond the
    // decimal range raise std::overflow_error.
    static float DecimalRound(float v, int places);

    // The value written with exactly `places` decimals (its exact binary value, halves away from zero)
    // and read back. places must lie in [0, 99] (std::out_of_range otherwise). NaN and infinities are
    // returned unchanged.
    static float FixedRound(float v, int places);
    static double FixedRound(double v, int places);

    // Integer division and remainder (truncating toward zero) that raise std::domain_error on a zero
    // divisor and std::overflow_error for the minimum value divided by -1, as the original runtime does,
    // where plain C++ would be undefined.
    static int32_t DivOrThrow(int32_t a, int32_t b);
    static int64_t DivOrThrow(int64_t a, int64_t b);
    static int32_t ModOrThrow(int32_t a, int32_t b);
    static int64_t ModOrThrow(int64_t a, int64_t b);
};

} // namespace engine
