#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Rotates the unit vector v about the unit axis k by angle radians.
Vector3 RotateAboutAxis(const Vector3& v, const Vector3& k, float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    return v * c + Vector3::Cross(k, v) * s + k * (Vector3::Dot(k, v) * (1.0f - c));
}

// An axis perpendicular to the unit vector dir.
Vector3 AnyPerpendicular(const Vector3& dir) {
    Vector3 axis = Vector3::Cross(dir, Vector3::up);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(dir, Vector3::right);
    return axis.Normalized();
}

// Turns dirA towards dirB (both unit) by `step` radians, where `angle` is the angle between them.
Vector3 TurnDirection(const Vector3& dirA, const Vector3& dirB, float angle, float step) {
    Vector3 axis = Vector3::Cross(dirA, dirB);
    if (axis.SqrMagnitude() < 1e-12f) {
        if (angle < 1.0f) return dirA; // same direction: nothing to turn
        axis = AnyPerpendicular(dirA); // opposite directions: any turn plane will do
    } else {
        axis = axis.Normalized();
    }
    return RotateAboutAxis(dirA, axis, step);
}

} // namespace

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float magA = current.Magnitude();
    float magB = target.Magnitude();
    if (magA < 1e-5f || magB < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dirA = current / magA;
    Vector3 dirB = target / magB;
    float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    float newMag = Mathf::MoveTowards(magA, magB, maxMagnitudeDelta);
    if (maxRadiansDelta >= angle) return dirB * newMag;
    // A negative delta turns away, but never past the opposite direction.
    float step = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
    return TurnDirection(dirA, dirB, angle, step) * newMag;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float magA = a.Magnitude();
    float magB = b.Magnitude();
    if (magA < 1e-5f || magB < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / magA;
    Vector3 dirB = b / magB;
    float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    float mag = Mathf::LerpUnclamped(magA, magB, t);
    return TurnDirection(dirA, dirB, angle, angle * t) * mag;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTarget = target;
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    Vector3 goal = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = goal + (change + temp) * decay;
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = Vector3{};
    }
    return output;
}

} // namespace engine
