/*
 * Holds colours in two forms and converts between them: floats for arithmetic, bytes for compact
 * storage. Going from bytes to floats is implicit, while the way back must be asked for because it
 * clamps and rounds. The two structs refer to each other, so the converting constructor and the
 * named colours are defined after both are complete.
 */
#pragma once
// Colours: Color holds floats (usually 0..1), Color32 holds bytes. Both are r, g, b, a.
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Alpha starts at 0 here, so a default colour equals clear, while the constructor below makes
    // three channels opaque.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Each byte divided by 255.
    constexpr Color(const Color32& c);

    // Declared without values because Color is still incomplete inside its own body.
    static const Color white, black, clear, red, green, blue, yellow, cyan, magenta, gray, grey;

    // The operators treat alpha like the other channels and clamp nothing: the sum of two opaque
    // colours has alpha 2.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, const Color& c) { return c * s; }
    // Equal when the squared distance of the four channels is below 1e-10.
    constexpr bool operator==(const Color& o) const { return ToVector4() == o.ToVector4(); }
    // The tolerance is far finer than a byte step: a channel off by 1/255 gives a squared distance
    // of about 1.5e-5, which still counts as different.
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    // The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // A t outside [0, 1] extrapolates: from 0 to 1 at t = 1.5 a channel gives 1.5.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1], times 255, rounded (halves to even).
    static Color32 FromColor(const Color& c) {
        // Clamping comes first so that the rounded value fits a byte; 0.5 becomes 127.5 and rounds
        // to 128.
        auto ch = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
        return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
    }
    explicit Color32(const Color& c) : Color32(FromColor(c)) {}
    constexpr Color ToColor() const { return Color(*this); }

    // Compares the bytes exactly, with no tolerance as in Color.
    constexpr bool operator==(const Color32& o) const = default;

    // Channel-wise interpolation, t clamped to [0, 1], each channel truncated.
    static Color32 Lerp(const Color32& x, const Color32& y, float t) {
        t = Mathf::Clamp01(t);
        // q - p is computed as int, so a falling channel works: 200 to 100 at 0.5 gives 150. From
        // 0 to 255 at 0.5 the result is 127, where FromColor would round to 128.
        auto ch = [t](uint8_t p, uint8_t q) {
            return static_cast<uint8_t>(
                Num::TruncToInt(static_cast<float>(p) + static_cast<float>(q - p) * t));
        };
        return {ch(x.r, y.r), ch(x.g, y.g), ch(x.b, y.b), ch(x.a, y.a)};
    }
};

constexpr Color::Color(const Color32& c)
    : r(static_cast<float>(c.r) / 255.0f), g(static_cast<float>(c.g) / 255.0f),
      b(static_cast<float>(c.b) / 255.0f), a(static_cast<float>(c.a) / 255.0f) {}

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure red plus green: this converts to the bytes 255, 235, 4, and does not compare equal to
// (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace engine
