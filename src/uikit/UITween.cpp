/*
 * Makes tweens that move, scale, fade, turn, fill or resize a UI object. Each one reads and writes
 * the object through its own getters and setters and carries a key made from the object's address,
 * by which KillTweensOf and IsTweening find it whatever property it drives. The tweens hold a bare
 * pointer, so every maker marks the object before creating one.
 */
#include "uikit/UITween.h"

#include "tween/Tweens.h"
#include "uikit/GObject.h"
#include "uikit/Image.h"

namespace uikit::UITween {

namespace {

// The object is marked, so that its end kills the tween before the getter or setter could reach it.
template <class Obj, class Get, class Set, class End>
tween::Tween Make(Obj& obj, Get get, Set set, const End& end, float duration) {
    obj.MarkTweened();
    Obj* target = &obj;
    tween::Tween tw = tween::To([target, get] { return get(*target); },
                                [target, set](auto v) { set(*target, v); }, end, duration);
    // The key is taken from the GObject pointer even when the target is an Image, so it equals the
    // key that the kill and query functions build.
    tw.Target(tween::TargetKey::Of(static_cast<const GObject*>(target)));
    return tw;
}

} // namespace

tween::Tween Move(GObject& obj, const engine::Vector2& end, float duration) {
    return Make(
        obj, [](GObject& o) { return engine::Vector2(o.X(), o.Y()); },
        [](GObject& o, engine::Vector2 v) { o.SetXY(v.x, v.y); }, end, duration);
}

tween::Tween MoveX(GObject& obj, float end, float duration) {
    // The setter reads Y afresh at each step, so a MoveY on the same object can run alongside.
    // Move writes both coordinates and would compete with either.
    return Make(
        obj, [](GObject& o) { return o.X(); }, [](GObject& o, float v) { o.SetXY(v, o.Y()); }, end, duration);
}

tween::Tween MoveY(GObject& obj, float end, float duration) {
    return Make(
        obj, [](GObject& o) { return o.Y(); }, [](GObject& o, float v) { o.SetXY(o.X(), v); }, end, duration);
}

// Repeats the marking and the key by hand, because PathTo takes points and leg durations where
// Make passes one end value and one duration. Unlike Move, it drives Z as well.
tween::Tween Path(GObject& obj, std::vector<engine::Vector3> points, const std::vector<float>& legDurations) {
    obj.MarkTweened();
    GObject* target = &obj;
    tween::Tween tw =
        tween::PathTo([target] { return engine::Vector3(target->X(), target->Y(), target->Z()); },
                      [target](engine::Vector3 v) {
                          target->SetXY(v.x, v.y);
                          target->SetZ(v.z);
                      },
                      std::move(points), legDurations);
    tw.Target(tween::TargetKey::Of(static_cast<const GObject*>(target)));
    return tw;
}

tween::Tween Scale(GObject& obj, const engine::Vector2& end, float duration) {
    return Make(
        obj, [](GObject& o) { return engine::Vector2(o.ScaleX(), o.ScaleY()); },
        [](GObject& o, engine::Vector2 v) { o.SetScale(v.x, v.y); }, end, duration);
}

tween::Tween Alpha(GObject& obj, float end, float duration) {
    return Make(
        obj, [](GObject& o) { return o.Alpha(); }, [](GObject& o, float v) { o.SetAlpha(v); }, end, duration);
}

tween::Tween Rotate(GObject& obj, float end, float duration) {
    return Make(
        obj, [](GObject& o) { return o.Rotation(); }, [](GObject& o, float v) { o.SetRotation(v); }, end,
        duration);
}

tween::Tween Fill(Image& image, float end, float duration) {
    return Make(
        image, [](Image& o) { return o.FillAmount(); }, [](Image& o, float v) { o.SetFillAmount(v); }, end,
        duration);
}

tween::Tween Height(GObject& obj, float end, float duration) {
    // The current width is read at each step, so a width changed while the tween runs is kept.
    return Make(
        obj, [](GObject& o) { return o.Height(); }, [](GObject& o, float v) { o.SetSize(o.Width(), v); }, end,
        duration);
}

// Matches by key alone, so it ends the object's moves, fades and other tweens together; one
// property cannot be picked out here.
int KillTweensOf(GObject& obj, bool complete) {
    return tween::KillTweensOf(tween::TargetKey::Of(static_cast<const GObject*>(&obj)), complete);
}

bool IsTweening(const GObject& obj) {
    return tween::IsTweening(tween::TargetKey::Of(&obj));
}

} // namespace uikit::UITween
