#pragma once
// A timeline of tweens, delays and callbacks. Tweens placed in a sequence belong to it: they run on
// its clock and cannot be controlled on their own any more. Sequences run linearly (no ease).
#include <functional>

#include "tween/Tween.h"

namespace tween {

class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything so far.
    Sequence& Append(Tween t);
    Sequence& AppendDelay(float seconds);
    Sequence& AppendInterval(float seconds) { return AppendDelay(seconds); }
    Sequence& AppendCall(std::function<void()> fn);
    // At the start time of the last appended, inserted or joined tween.
    Sequence& Join(Tween t);
    Sequence& Insert(float at, Tween t);
    Sequence& InsertCall(float at, std::function<void()> fn);
    // Before everything so far (which moves later by the tween's duration).
    Sequence& Prepend(Tween t);
    Sequence& PrependDelay(float seconds);

private:
    friend class TweenManager;
    Sequence(std::weak_ptr<detail::Core> core, uint32_t slot, uint32_t generation)
        : Tween(std::move(core), slot, generation) {}
};

} // namespace tween
