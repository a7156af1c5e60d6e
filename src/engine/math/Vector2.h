/*
 * Value-type 2D vector whose operators return new vectors, with the compound assignments built on
 * them. Lengths are compared in squared form where possible, and a square root is taken only when
 * the real length is needed. Equality has a tolerance while the normalising and angle helpers have
 * cut-offs of their own, so very short vectors count as zero there.
 */
#pragma once
// A 2D vector in single precision (canvas positions, joystick axes, texture coordinates).
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero, one, up, down, left, right;

    // Any index other than 0 selects y; there is no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    // Equal when the squared distance is below 1e-10.
    constexpr bool operator==(const Vector2& o) const { return SqrMagnitude(*this - o) < 1e-10f; }
    // Negates the tolerant comparison, so vectors closer than about 1e-5 are not different. Such
    // equality is not transitive, which makes it unsuitable for hashing or sorting.
    constexpr bool operator!=(const Vector2& o) const { return !(*this == o); }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Zero for a vector shorter than 1e-5.
    Vector2 Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static float Magnitude(const Vector2& v) { return v.Magnitude(); }
    static constexpr float SqrMagnitude(const Vector2& v) { return v.x * v.x + v.y * v.y; }
    static Vector2 Normalize(const Vector2& v) {
        float m = v.Magnitude();
        // The cut-off avoids magnifying rounding noise: (3, 4) becomes (0.6, 0.8), while a length
        // of 1e-6 gives zero.
        return m > 1e-5f ? v / m : Vector2{};
    }
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
        Vector2 d = target - current;
        float sq = d.SqrMagnitude();
        // Squaring would hide the sign of maxDelta, so it is checked first; a negative step must
        // move away from the target instead of snapping to it. The zero test protects the division
        // below.
        if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
        return current + d / std::sqrt(sq) * maxDelta;
    }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // A quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static constexpr Vector2 Reflect(const Vector2& dir, const Vector2& normal) {
        // The normal must be unit length. For dir (1, -1) and normal (0, 1) the dot product is -1,
        // giving (1, 1).
        return dir - normal * (2.0f * Dot(normal, dir));
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        float sq = v.SqrMagnitude();
        // The square root is taken only for vectors that are too long, and a zero vector cannot
        // get here, so the division is defined.
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the quotient slightly past 1, where acos would return NaN.
        float cosine = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The sign comes from the 2D cross product: right to up gives 1 and so +90. Sign(0) is 1,
        // so exactly opposite axis vectors such as right and left give +180.
        float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }
};

// The constants are defined after the struct because a constexpr object needs a complete type;
// inline lets several source files include them.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

} // namespace engine
