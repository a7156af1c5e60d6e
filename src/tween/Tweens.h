#pragma once
// Making tweens: the generic getter/setter tween, the transform and material shortcuts, and the
// global kill and query operations. They all work on the current engine's tween manager
// (TweenManager::Current()); without one they log an error and return an inactive handle.
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Material.h"
#include "engine/Transform.h"
#include "tween/Sequence.h"
#include "tween/TweenManager.h"

namespace tween {

namespace detail {
void ReportNoManager();
}

// Tweens whatever the getter reads (float, int, Vector2, Vector3, Color, Quaternion) towards `end`.
template <class G, class S, class E> Tween To(G&& getter, S&& setter, const E& end, float duration) {
    using T = std::decay_t<std::invoke_result_t<G&>>;
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, engine::Vector2> ||
                      std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Color> ||
                      std::is_same_v<T, engine::Quaternion>,
                  "tween::To supports float, int, Vector2, Vector3, Color and Quaternion");
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        detail::ReportNoManager();
        return {};
    }
    return manager->To<T>(std::function<T()>(std::forward<G>(getter)),
                          std::function<void(T)>(std::forward<S>(setter)), T(end), duration);
}

Sequence NewSequence();

// Moves whatever the getter reads through the points, one leg per point with its own duration (see
// TweenManager::Path); linear in time unless an ease is set.
Tween PathTo(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
             std::vector<engine::Vector3> points, const std::vector<float>& legDurations);

// Transform shortcuts; the transform is the tween's target, so destroying its object ends the tween.
Tween MoveTo(engine::Transform& t, const engine::Vector3& position, float duration);
Tween LocalMoveTo(engine::Transform& t, const engine::Vector3& position, float duration);
Tween MoveYTo(engine::Transform& t, float y, float duration);
Tween LocalMoveYTo(engine::Transform& t, float y, float duration);
Tween ScaleTo(engine::Transform& t, const engine::Vector3& scale, float duration);
Tween ScaleTo(engine::Transform& t, float uniformScale, float duration);
// Rotations take the short way to the end orientation.
Tween LocalRotateTo(engine::Transform& t, const engine::Vector3& eulerDegrees, float duration);
Tween RotateTo(engine::Transform& t, const engine::Vector3& eulerDegrees, float duration);

// A float property of a material; the material is the target (by address). The material must
// outlive the tween: give the tween the owning component as its target when it may not.
Tween MaterialFloatTo(engine::Material& material, std::string_view property, float to, float duration);
// Sets the property to `from` first, then tweens it.
Tween MaterialFloatTo(engine::Material& material, std::string_view property, float from, float to,
                      float duration);

// Global operations; each returns 0 / false without a manager.
int KillTweensOf(TargetKey target, bool complete = false);
template <class T> int KillTweensOf(const T& target, bool complete = false) {
    return KillTweensOf(TargetKey::Of(&target), complete);
}
int KillTag(const std::string& tag, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(TargetKey target);
template <class T> bool IsTweening(const T& target) {
    return IsTweening(TargetKey::Of(&target));
}

} // namespace tween
