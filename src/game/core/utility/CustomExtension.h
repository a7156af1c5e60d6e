#pragma once
// Vector and transform helpers, rounding, enum parsing, child lookup and smooth turning routines.
#include <string_view>

#include "engine/Routine.h"
#include "engine/core/EnumTraits.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace game {

class CustomExtension {
public:
    // source turned by angle degrees about axis; an angle below 0.1 degrees in magnitude leaves it
    // unchanged.
    static engine::Vector3 Rotate(const engine::Vector3& source, const engine::Vector3& axis, float angle);
    // source turned about the vertical line through center by angle degrees in the horizontal
    // plane; y stays.
    static engine::Vector3 RotateWithTarget(const engine::Vector3& source, const engine::Vector3& center,
                                            float angle);
    // point turned about pivot by the Euler rotation axis * angle (degrees per axis).
    static engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                                  const engine::Vector3& axis, float angle);

    // The value written with that many fixed decimals and read back.
    static float GetRound(float source, int saveFreeDecimalPlace);
    static double GetRound(double source, int saveFreeDecimalPlace);

    // The member of E named by str (or its decimal value); an unknown name throws
    // std::invalid_argument.
    template <engine::NamedEnum E> static E ToEnum(std::string_view str) { return engine::ToEnum<E>(str); }

    // The first transform named childName, depth first over transform and all its descendants
    // (inactive ones included); null when there is none.
    static engine::Transform* FindChildByName(engine::Transform* transform, std::string_view childName);
    // Destroys the object of every direct child, then detaches them all. Nothing for null.
    static void ClearAllChildren(engine::Transform* transform);

    // Routines (run them on a host: host.StartRoutine(...)). Over duration seconds of game time,
    // turn the transform towards target at the transform's own height, easing out: every frame
    // the rotation moves from where it is by the fraction elapsed / duration. They end early when
    // the transform is destroyed.
    static engine::Routine SmoothLookAtAroundY(engine::Transform& transform, engine::Vector3 target,
                                               float duration);
    static engine::Routine SmoothRotate(engine::Transform& transform, engine::Quaternion target,
                                        float duration);
};

} // namespace game
