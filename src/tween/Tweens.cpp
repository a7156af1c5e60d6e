/*
 * Turns getter and setter pairs into tweens on the current manager, and passes kill and query
 * calls on to it. The transform shortcuts end up in TransformTween, which wraps their two small
 * lambdas in a weak handle, calls To, and then sets the target that KillTweensOf and IsTweening
 * match against. The manager is looked up anew on each call, so nothing here keeps state between
 * calls.
 */
#include "tween/Tweens.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace tween {

namespace detail {
void ReportNoManager() {
    engine::Logger::Write(engine::LogLevel::Error,
                          "tween: no tween manager is running; the tween was not made");
}
} // namespace detail

Sequence NewSequence() {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        detail::ReportNoManager();
        return {};
    }
    return manager->NewSequence();
}

// Without a manager the callbacks and points are dropped and neither callback has been called.
Tween PathTo(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
             std::vector<engine::Vector3> points, const std::vector<float>& legDurations) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        detail::ReportNoManager();
        return {};
    }
    return manager->Path(std::move(getter), std::move(setter), std::move(points), legDurations);
}

namespace {

// Reads and writes a transform through its weak handle, so a destroyed one is never touched.
template <class Get, class Set>
Tween TransformTween(engine::Transform& t, Get get, Set set,
                     const std::invoke_result_t<Get, engine::Transform&>& end, float duration) {
    // Both lambdas below capture this handle by value. Capturing t itself would leave them with a
    // dangling reference once the transform is destroyed, since the tween outlives this call.
    engine::Ref<engine::Transform> ref(&t);
    using T = std::decay_t<std::invoke_result_t<Get, engine::Transform&>>;
    // The getter has to return something even when the transform is gone, so it gives a default T;
    // the setter then writes nothing.
    Tween tw = To([ref, get]() -> T { return ref ? get(*ref.Get()) : T{}; },
                  [ref, set](T v) {
                      if (engine::Transform* tr = ref.Get()) set(*tr, v);
                  },
                  end, duration);
    // To knows only the two callbacks, so the tween is tied to the transform here. Without this,
    // KillTweensOf on the transform would have nothing to match.
    tw.Target(TargetKey::Of(&t));
    return tw;
}

} // namespace

Tween MoveTo(engine::Transform& t, const engine::Vector3& position, float duration) {
    return TransformTween(
        t, [](engine::Transform& tr) { return tr.Position(); },
        [](engine::Transform& tr, engine::Vector3 v) { tr.SetPosition(v); }, position, duration);
}

Tween LocalMoveTo(engine::Transform& t, const engine::Vector3& position, float duration) {
    return TransformTween(
        t, [](engine::Transform& tr) { return tr.LocalPosition(); },
        [](engine::Transform& tr, engine::Vector3 v) { tr.SetLocalPosition(v); }, position, duration);
}

Tween MoveYTo(engine::Transform& t, float y, float duration) {
    return TransformTween(
        t, [](engine::Transform& tr) { return tr.Position().y; },
        [](engine::Transform& tr, float v) {
            // The position is read again on each write and only y is replaced, so x and z changed
            // by other code during the tween are kept: at (1, 2, 3), a value of 5 writes (1, 5,
            // 3).
            engine::Vector3 p = tr.Position();
            p.y = v;
            tr.SetPosition(p);
        },
        y, duration);
}

Tween LocalMoveYTo(engine::Transform& t, float y, float duration) {
    return TransformTween(
        t, [](engine::Transform& tr) { return tr.LocalPosition().y; },
        [](engine::Transform& tr, float v) {
            engine::Vector3 p = tr.LocalPosition();
            p.y = v;
            tr.SetLocalPosition(p);
        },
        y, duration);
}

Tween ScaleTo(engine::Transform& t, const engine::Vector3& scale, float duration) {
    return TransformTween(
        t, [](engine::Transform& tr) { return tr.LocalScale(); },
        [](engine::Transform& tr, engine::Vector3 v) { tr.SetLocalScale(v); }, scale, duration);
}

Tween ScaleTo(engine::Transform& t, float uniformScale, float duration) {
    return ScaleTo(t, engine::Vector3(uniformScale, uniformScale, uniformScale), duration);
}

// The angles become a quaternion before the tween starts, so whole turns are lost: 370 degrees
// about one axis ends, and travels, like 10.
Tween LocalRotateTo(engine::Transform& t, const engine::Vector3& eulerDegrees, float duration) {
    return TransformTween(
        t, [](engine::Transform& tr) { return tr.LocalRotation(); },
        [](engine::Transform& tr, engine::Quaternion q) { tr.SetLocalRotation(q); },
        engine::Quaternion::Euler(eulerDegrees), duration);
}

Tween RotateTo(engine::Transform& t, const engine::Vector3& eulerDegrees, float duration) {
    return TransformTween(
        t, [](engine::Transform& tr) { return tr.Rotation(); },
        [](engine::Transform& tr, engine::Quaternion q) { tr.SetRotation(q); },
        engine::Quaternion::Euler(eulerDegrees), duration);
}

Tween MaterialFloatTo(engine::Material& material, std::string_view property, float to, float duration) {
    engine::Material* m = &material;
    // The property view may point into a buffer that ends with the caller, so the lambdas each
    // keep their own copy of the name.
    std::string name(property);
    Tween tw = To([m, name] { return m->GetFloat(name); }, [m, name](float v) { m->SetFloat(name, v); }, to,
                  duration);
    tw.Target(TargetKey::Of(&material));
    return tw;
}

Tween MaterialFloatTo(engine::Material& material, std::string_view property, float from, float to,
                      float duration) {
    // Written at once, not on the tween's first update, so the tween's getter finds `from` as its
    // starting point. The write happens even when no manager is running.
    material.SetFloat(property, from);
    return MaterialFloatTo(material, property, to, duration);
}

int KillTweensOf(TargetKey target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTweensOf(target, complete) : 0;
}

int KillTag(const std::string& tag, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTag(tag, complete) : 0;
}

int KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

bool IsTweening(TargetKey target) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

} // namespace tween
