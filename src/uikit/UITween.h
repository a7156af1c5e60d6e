#pragma once
// Tweens of UI objects' properties, over the tween layer: each runs from the property's value when the
// tween starts to the end value, is started at once and handed back for easing, delays and callbacks.
// The object is the tween's target (KillTweensOf, IsTweening), and its tweens end with it: destroying
// the object kills them without callbacks.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace uikit {

class GObject;
class Image;

namespace UITween {

tween::Tween Move(GObject& obj, const engine::Vector2& end, float duration);
tween::Tween MoveX(GObject& obj, float end, float duration);
tween::Tween MoveY(GObject& obj, float end, float duration);
// Through the points (x, y and z), one leg per point with its own duration; linear in time unless an
// ease is set.
tween::Tween Path(GObject& obj, std::vector<engine::Vector3> points, const std::vector<float>& legDurations);
tween::Tween Scale(GObject& obj, const engine::Vector2& end, float duration);
tween::Tween Alpha(GObject& obj, float end, float duration);
tween::Tween Rotate(GObject& obj, float end, float duration);
tween::Tween Fill(Image& image, float end, float duration);
// The height, keeping the width (the pivot, anchor or not, stays where it is).
tween::Tween Height(GObject& obj, float end, float duration);

// Kills the object's tweens (with complete: their end values are set and completions run first).
int KillTweensOf(GObject& obj, bool complete = false);
bool IsTweening(const GObject& obj);

} // namespace UITween

} // namespace uikit
