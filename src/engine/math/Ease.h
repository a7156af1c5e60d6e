#pragma once
// Ease curves for tweens and the engine's own smoothing. Evaluate maps progress t in [0, 1] to the
// eased progress; every curve gives 0 at 0 and 1 at 1 (Back overshoots in between).
#include "engine/core/EnumTraits.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    Flash,
};

// The ease a tween uses when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The overshoot of the Back curves.
inline constexpr float kBackOvershoot = 1.70158f;

// t is clamped to [0, 1]. Flash jumps to the end value at a quarter, dips back and flashes again,
// settling at 1: 1 - (1 - t) * |cos(2 pi t)|.
float Evaluate(Ease ease, float t);

} // namespace engine

ENGINE_ENUM_TRAITS(engine::Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
                   OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo,
                   OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, Flash)
