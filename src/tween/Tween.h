#pragma once
// A handle to a tween or a sequence. Handles are weak: once the tween has finished (and is not kept)
// or has been killed, every operation on the handle does nothing and the queries read "not active".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Ease.h"
#include "tween/TweenTypes.h"

namespace tween {

namespace detail {
struct Core;
struct Node;
} // namespace detail

class Tween {
public:
    Tween() = default;

    // ---- Settings (chainable; most only matter before the tween starts) ----
    Tween& Ease(engine::Ease ease);
    Tween& Delay(float seconds);
    // n = -1 loops for ever; n < 1 otherwise counts as 1.
    Tween& Loops(int n, LoopMode mode = LoopMode::Restart);
    Tween& Clock(tween::Clock clock);
    Tween& Step(StepKind step);
    Tween& Target(TargetKey key);
    template <class T> Tween& Target(const engine::Ref<T>& ref) { return Target(TargetKey::Of(ref.Get())); }
    template <class T> Tween& Target(const T* obj) { return Target(TargetKey::Of(obj)); }
    Tween& Tag(std::string tag);
    // A kept tween stays after it completes (it can be restarted) until it is killed.
    Tween& KeepAfterComplete(bool keep = true);
    // The end value is taken as a change from the start value.
    Tween& Relative(bool relative = true);

    // ---- Callbacks ----
    Tween& OnStart(std::function<void()> fn); // once, when the delay is over
    Tween& OnStep(std::function<void()> fn);  // after every advance that changed the value
    Tween& OnUpdate(std::function<void()> fn) { return OnStep(std::move(fn)); }
    Tween& OnLoop(std::function<void()> fn); // each time one loop ends (the last one too)
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn); // when it is removed, finished or killed

    // ---- Control ----
    void Play();
    void Pause();
    // From the start again (delay included), playing.
    void Restart();
    // Back to the start values, paused.
    void Rewind();
    // Sets the end values and completes now (callbacks run).
    void Complete();
    // With complete: the end values are set and the completion runs first.
    void Kill(bool complete = false);
    // Jumps to `seconds` after the delay (loops included); values are applied, no callbacks run.
    void Seek(float seconds);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the delay ended, loops included.
    float Elapsed() const;
    // One loop; with includeLoops the whole run (infinite loops: -1).
    float Duration(bool includeLoops = false) const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& o) const { return m_Slot == o.m_Slot && m_Generation == o.m_Generation; }

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(std::weak_ptr<detail::Core> core, uint32_t slot, uint32_t generation)
        : m_Core(std::move(core)), m_Slot(slot), m_Generation(generation) {}
    // The live node, or null (with the core kept alive in `hold`).
    detail::Node* Resolve(std::shared_ptr<detail::Core>& hold) const;

    std::weak_ptr<detail::Core> m_Core;
    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;
};

} // namespace tween
