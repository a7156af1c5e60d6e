/*
 * Computes eased progress from a curve name and a time. Evaluate clamps the time once, then picks
 * a formula; the polynomial curves share the power helpers, and the others are written out in
 * their cases.
 */
#include "engine/math/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Repeated multiplication keeps the sign of a negative base for odd n, which OutBack relies on.
float PowI(float v, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= v;
    return r;
}

float InPow(float t, int n) {
    return PowI(t, n);
}
// InPow turned about the centre: it starts fast and slows down, so t = 0.5 with n = 2 gives 0.75.
float OutPow(float t, int n) {
    return 1.0f - PowI(1.0f - t, n);
}
float InOutPow(float t, int n) {
    if (t < 0.5f) return PowI(2.0f, n - 1) * PowI(t, n);
    return 1.0f - PowI(-2.0f * t + 2.0f, n) / 2.0f;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The circular curves depend on this: beyond 1 they would take the root of a negative number.
    t = Mathf::Clamp01(t);
    constexpr float c1 = kBackOvershoot;
    constexpr float c2 = kBackOvershoot * 1.525f;
    constexpr float c3 = kBackOvershoot + 1.0f;
    constexpr float pi = Mathf::PI;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InSine:
        // The end is returned as exactly 1, since the float cosine of pi / 2 is not exactly 0.
        return t == 1.0f ? 1.0f : 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine:
        return t == 1.0f ? 1.0f : std::sin(t * pi / 2.0f);
    case Ease::InOutSine:
        return t == 1.0f ? 1.0f : -(std::cos(pi * t) - 1.0f) / 2.0f;
    case Ease::InExpo:
        // The power alone would give 2^-10 at the start, not 0.
        return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t == 0.0f || t == 1.0f) return t;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - PowI(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    case Ease::InBack:
        // Dips below 0 before rising: about -0.088 at t = 0.5.
        return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
        return 1.0f + c3 * PowI(t - 1.0f, 3) + c1 * PowI(t - 1.0f, 2);
    case Ease::InOutBack:
        return t < 0.5f ? (PowI(2.0f * t, 2) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                        : (PowI(2.0f * t - 2.0f, 2) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
    case Ease::Flash:
        // At t = 0.5 the cosine term is 1 and the result falls to 0.5; at 0.75 it is back at about
        // 1.
        return t == 1.0f ? 1.0f : 1.0f - (1.0f - t) * std::fabs(std::cos(2.0f * pi * t));
    }
    // Reached by a value that matches no case; it gets the OutQuad curve.
    return OutPow(t, 2);
}

} // namespace engine
