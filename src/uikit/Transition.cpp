/*
 * Plays timed property changes on an owner component and its children by running one tween whose
 * value is the seconds played so far. Play starts that tween, each step goes to Advance, and
 * Advance fires the label hooks passed since the last step before ApplyAt writes the track values
 * for the time within the loop. Both a natural end and Stop go through Finish, which does nothing
 * unless a play is running, so a completion runs at most once per play.
 */
#include "uikit/Transition.h"

#include <algorithm>
#include <cmath>

#include "tween/TweenManager.h"
#include "uikit/GComponent.h"

namespace uikit {

Transition::Transition(GComponent& owner, std::string name) : m_Owner(owner), m_Name(std::move(name)) {}

Transition::~Transition() {
    *m_Alive = false;
    m_Tween.Kill(false);
}

float Transition::LabelTime(std::string_view label) const {
    // When a label was added twice, the first one added gives the time, though playing runs the
    // hook at both.
    for (const auto& [name, time] : m_Labels)
        if (name == label) return time;
    return -1.f;
}

// A label holds one hook: a second call replaces the first, and an empty function silences it.
void Transition::OnLabel(std::string label, std::function<void()> fn) {
    for (auto& hook : m_LabelHooks) {
        if (hook.first == label) {
            hook.second = std::move(fn);
            return;
        }
    }
    m_LabelHooks.emplace_back(std::move(label), std::move(fn));
}

void Transition::ApplyAt(float t) {
    for (const Track& track : m_Tracks) {
        // A track that has not begun leaves its property alone. Where two begun tracks drive the
        // same property, the one added later wins.
        if (t < track.time) continue;
        // A track at 0.5 lasting 2 seconds is halfway (p = 0.5) at t = 1.5. One without a duration
        // jumps straight to its end value.
        float p = track.duration > 0 ? std::clamp((t - track.time) / track.duration, 0.f, 1.f) : 1.f;
        float v = track.from + (track.to - track.from) * engine::Evaluate(track.ease, p);
        GObject* target =
            track.target.empty() ? static_cast<GObject*>(&m_Owner) : m_Owner.FindByPath(track.target);
        if (target == nullptr) continue;
        if (track.prop == "alpha")
            target->SetAlpha(v);
        else if (track.prop == "x")
            target->SetXY(v, target->Y());
        else if (track.prop == "y")
            target->SetXY(target->X(), v);
        else if (track.prop == "scale")
            target->SetScale(v, v);
        else if (track.prop == "rotation")
            target->SetRotation(v);
    }
}

void Transition::Advance(float elapsed) {
    if (!m_Playing) return;
    const float loop = m_Duration;
    // Labels passed since the last advance, loop by loop.
    if (!m_LabelHooks.empty() && loop > 0) {
        int firstLoop = static_cast<int>(std::floor(std::max(m_Elapsed, 0.f) / loop));
        int lastLoop = static_cast<int>(std::floor(elapsed / loop));
        // At the very end the division already points past the last loop: 2 loops of 2 seconds
        // give 4 / 2 = 2, cut to 1, or a label at time 0 would fire a third time.
        if (m_Times > 0) lastLoop = std::min(lastLoop, m_Times - 1);
        for (int k = firstLoop; k <= lastLoop; ++k) {
            for (const auto& [label, time] : m_Labels) {
                float at = static_cast<float>(k) * loop + time;
                // The window leaves out the last position and takes in the new one, so no label
                // fires twice. With a loop of 2 and a label at 0.5, a step from 1.9 to 2.6 fires
                // it once, at 2.5.
                if (at > m_Elapsed && at <= elapsed) {
                    for (const auto& hook : m_LabelHooks)
                        if (hook.first == label && hook.second) hook.second();
                    // A hook may have stopped the transition; going on would overwrite the values
                    // Stop left.
                    if (!m_Playing) return;
                }
            }
        }
    }
    m_Elapsed = elapsed;
    float local = loop > 0 ? std::fmod(elapsed, loop) : 0.f;
    // At the end fmod gives 0, which would snap the children back to the start, so the full loop
    // time is used instead.
    if (loop > 0 && m_Times > 0 && elapsed >= loop * static_cast<float>(m_Times)) local = loop;
    ApplyAt(local);
}

void Transition::Play(std::function<void()> onComplete, int times, float delay) {
    // Starting again while playing first puts the earlier play at its end values and drops its
    // completion.
    Stop(true, false);
    m_OnComplete = std::move(onComplete);
    m_Times = times == 0 ? 1 : times;
    m_Delay = std::max(0.f, delay);
    m_Elapsed = -1.f; // labels at time 0 fire on the first advance
    m_Playing = true;
    ++m_PlayCount;
    ApplyAt(0);
    tween::TweenManager* manager = tween::TweenManager::Current();
    if (manager == nullptr) {
        // An endless play runs through a single loop here.
        Advance(m_Times > 0 ? m_Duration * static_cast<float>(m_Times) : m_Duration);
        Finish(true);
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    const float scale = m_TimeScale > 0 ? m_TimeScale : 1.f;
    if (m_Times < 0) {
        // The tween's value counts transition seconds while its length is divided by the time
        // scale, so at scale 2 a total of 3 seconds takes 1.5.
        m_Tween = manager->To<float>([this] { return std::max(m_Elapsed, 0.f); },
                                     [this, alive](float v) {
                                         if (alive.lock()) Advance(v);
                                     },
                                     1e9f, 1e9f / scale);
        m_Tween.Ease(engine::Ease::Linear);
    } else {
        const float total = m_Duration * static_cast<float>(m_Times);
        m_Tween = manager->To<float>([] { return 0.f; },
                                     [this, alive](float v) {
                                         if (alive.lock()) Advance(v);
                                     },
                                     total, total / scale);
        m_Tween.Ease(engine::Ease::Linear).OnComplete([this, alive] {
            if (alive.lock()) Finish(true);
        });
    }
    m_Tween.Delay(m_Delay).Clock(m_IgnoreTimeScale ? tween::Clock::Unscaled : tween::Clock::Scaled);
}

void Transition::Finish(bool runCompletion) {
    if (!m_Playing) return;
    m_Playing = false;
    // The completion is moved out and the state cleared before the call, so it may call Play again
    // without its new completion being lost.
    auto done = std::move(m_OnComplete);
    m_OnComplete = nullptr;
    if (runCompletion && done) done();
}

void Transition::Stop(bool setToEnd, bool runCompletion) {
    if (!m_Playing) return;
    tween::Tween running = m_Tween;
    m_Tween = tween::Tween();
    // The tween is killed before the end values are written, so no later step of it can overwrite
    // them.
    running.Kill(false);
    if (setToEnd) ApplyAt(m_Duration);
    Finish(runCompletion);
}

} // namespace uikit
