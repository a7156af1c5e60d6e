/*
 * Stateless scalar maths that the vector, quaternion and matrix code builds on. Thin wrappers
 * forward to the C++ library or to Num for rounding, and the rest is composed from Clamp, Repeat
 * and MoveTowards. Angle helpers first reduce a difference to its shortest signed form and then
 * work on plain numbers, so their results may lie outside [0, 360). SmoothDamp is the one helper
 * that needs state between calls, and its caller owns that velocity.
 */
#pragma once
// Scalar helpers in single precision. Angles are in degrees unless a name says radians.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Num.h"

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = 0.0174532924f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive float (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return std::fabs(f); }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves to even, like the integer form.
    static float Round(float f) { return static_cast<float>(Num::RoundHalfEven(f)); }
    static int FloorToInt(float f) { return Num::FloorToInt(f); }
    static int CeilToInt(float f) { return Num::CeilToInt(f); }
    static int RoundToInt(float f) { return Num::RoundToInt(f); }

    static constexpr float Clamp(float v, float min, float max) {
        // The lower bound is tested first, so it wins if the bounds are reversed: Clamp(5, 10, 0)
        // gives 10. A NaN fails both tests and passes through.
        return v < min ? min : (v > max ? max : v);
    }
    static constexpr int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float v) {
        // The test keeps equal ends from dividing by zero. Descending ranges work too: a = 10, b =
        // 0, v = 7.5 gives -2.5 / -10 = 0.25.
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning target itself prevents overshoot and rounding drift on the last step. A
        // negative maxDelta fails this test and moves away: from 0 towards 10 by -3 gives -3.
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // t wrapped into [0, length].
    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    // t bouncing between 0 and length.
    static float PingPong(float t, float length) {
        // One full bounce spans twice the length. With length 3, t = 4 stays 4 after wrapping and
        // gives 3 - |4 - 3| = 2.
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // The shortest difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // Repeat makes the difference non-negative, and the next step turns the long way round
        // into the short one: 10 to 350 gives 340, then -20.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        // The sum is not wrapped again: halfway from 350 to 10 is 360, not 0.
        return a + delta * Clamp01(t);
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        // Within reach, the caller's own target value comes back. Otherwise the goal is current +
        // delta, so 350 towards 10 by 5 moves towards 370 and gives 355.
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t^2 - 2t^3 has zero slope at both ends. For t = 0.25 it gives 0.15625, so 0
        // to 10 yields 1.5625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // A critically damped spring towards target; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
        // The floor keeps omega finite when smoothTime is zero or negative.
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        // A rational approximation of exp(-x). A deltaTime of 0 gives decay 1, which leaves
        // position and velocity unchanged unless the overshoot test below fires.
        float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float originalTarget = target;
        float maxChange = maxSpeed * smoothTime;
        // Speed is limited by shortening the distance the spring sees: maxSpeed 5 with smoothTime
        // 0.5 allows 2.5. The target is then moved to match, which is why the original is kept for
        // the overshoot test.
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * decay;
        float output = target + (change + temp) * decay;
        // True when the step passed the real target from either side. Clearing velocity as well
        // stops the spring from carrying on past it in the next call.
        if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
            output = originalTarget;
            velocity = 0.0f;
        }
        return output;
    }
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
        // An infinite speed makes the clamp on distance have no effect.
        return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
    }
    // Equal within a relative tolerance of 1e-6 (and a tiny absolute floor near zero).
    static bool Approximately(float a, float b) {
        // The floor lets two zeros pass the strict comparison. Against 0 the relative part is just
        // a millionth of the other value, so 1e-7 does not count as equal to 0.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
};

} // namespace engine
