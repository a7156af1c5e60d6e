#pragma once
// Runs every tween and sequence of one engine. The frame driver advances it in three places: frame
// tweens in the tween phase, physics tweens once per physics step, late tweens after the late
// hooks. Scaled tweens advance by the scaled step and unscaled ones by the real step.
//
// Rules: a tween made during frame N is first advanced in frame N+1, by that frame's whole step; a
// duration of 0 completes at the first advance; callbacks at the same time run in the order they
// were added; a tween whose target is gone is killed without callbacks.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tween/Sequence.h"
#include "tween/Tween.h"

namespace engine {
class Engine;
}

namespace tween {

namespace detail {

// The value a tweener moves, type-erased.
struct ValueTrack {
    virtual ~ValueTrack() = default;
    // Reads the start value; with relative, the end becomes start + end.
    virtual void Capture(bool relative) = 0;
    // Writes the value at eased progress e (may leave 0..1 for overshooting eases).
    virtual void Apply(float e) = 0;
    // For incremental loops: the next loop goes on from the end by the same change.
    virtual void Shift() = 0;
};

inline float Interpolate(float a, float b, float e) {
    return a + (b - a) * e;
}
inline int Interpolate(int a, int b, float e) {
    return int(std::nearbyint(double(a) + (double(b) - double(a)) * double(e)));
}
inline engine::Vector2 Interpolate(const engine::Vector2& a, const engine::Vector2& b, float e) {
    return engine::Vector2::LerpUnclamped(a, b, e);
}
inline engine::Vector3 Interpolate(const engine::Vector3& a, const engine::Vector3& b, float e) {
    return engine::Vector3::LerpUnclamped(a, b, e);
}
inline engine::Color Interpolate(const engine::Color& a, const engine::Color& b, float e) {
    return engine::Color::LerpUnclamped(a, b, e);
}
inline engine::Quaternion Interpolate(const engine::Quaternion& a, const engine::Quaternion& b, float e) {
    return engine::Quaternion::SlerpUnclamped(a, b, e);
}

template <class T> T Combine(const T& a, const T& change) {
    return a + change;
}
inline engine::Quaternion Combine(const engine::Quaternion& a, const engine::Quaternion& change) {
    return a * change;
}
template <class T> T Change(const T& from, const T& to) {
    return to - from;
}
inline engine::Quaternion Change(const engine::Quaternion& from, const engine::Quaternion& to) {
    return engine::Quaternion::Inverse(from) * to;
}

template <class T> struct TypedTrack final : ValueTrack {
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end{};

    void Capture(bool relative) override {
        start = get();
        if (relative) end = Combine(start, end);
    }
    void Apply(float e) override { set(Interpolate(start, end, e)); }
    void Shift() override {
        T change = Change(start, end);
        start = end;
        end = Combine(end, change);
    }
};

// A position moved through a list of points, one leg per point, each leg with its own duration. The
// tween's eased progress is read as time along the whole run, so with a linear ease every leg keeps
// its duration; the run starts from the position read when the tween starts.
struct PathTrack final : ValueTrack {
    std::function<engine::Vector3()> get;
    std::function<void(engine::Vector3)> set;
    std::vector<engine::Vector3> points;
    std::vector<float> legEnds; // the running sum of the leg durations
    engine::Vector3 start;

    void Capture(bool relative) override;
    void Apply(float e) override;
    void Shift() override;
};

} // namespace detail

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The newest live manager, or null.
    static TweenManager* Current();

    // Registers the three advance points with the engine's frame driver.
    void Attach(engine::Engine& engine);
    void Advance(StepKind step, float scaledDt, float unscaledDt);

    // A tween of the getter's type (float, int, Vector2, Vector3, Color, Quaternion).
    template <class T>
    Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        auto track = std::make_unique<detail::TypedTrack<T>>();
        track->get = std::move(getter);
        track->set = std::move(setter);
        track->end = end;
        return MakeTweener(std::move(track), duration);
    }
    // A tween through the points (see PathTrack); the legs' durations make its duration. Points and
    // durations must be as many and at least one (else an error is logged and no tween made); a negative
    // duration counts as 0.
    Tween Path(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
               std::vector<engine::Vector3> points, const std::vector<float>& legDurations);
    Sequence NewSequence();

    // Each returns how many tweens it killed.
    int KillTweensOf(TargetKey target, bool complete = false);
    int KillTag(const std::string& tag, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(TargetKey target) const;
    // Tweens and sequences at the top level that are still alive.
    int ActiveCount() const;

private:
    Tween MakeTweener(std::unique_ptr<detail::ValueTrack> track, float duration);
    std::shared_ptr<detail::Core> m_Core;
    TweenManager* m_Previous = nullptr;
};

} // namespace tween
