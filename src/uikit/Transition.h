#pragma once
// A transition of a component: tracks that move properties of named children (alpha, x, y, scale,
// rotation) over time, with labels at given times. Play runs it `times` times (-1 for ever) after a
// delay and calls the completion once at the end; Stop ends it at once (optionally at its end values,
// optionally running the completion). It runs in scaled time unless it ignores the time scale.
// Transitions advance with the engine's tweens; with no tween manager alive a play completes at once.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Ease.h"
#include "tween/Tween.h"

namespace uikit {

class GComponent;

class Transition {
public:
    struct Track {
        std::string target; // child path; empty: the owner itself
        std::string prop;   // "alpha", "x", "y", "scale", "rotation"
        float time = 0, duration = 0, from = 0, to = 0;
        engine::Ease ease = engine::Ease::OutQuad;
    };

    Transition(GComponent& owner, std::string name);
    ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    const std::string& Name() const { return m_Name; }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    void AddTrack(Track track) { m_Tracks.push_back(std::move(track)); }
    void AddLabel(std::string label, float time) { m_Labels.emplace_back(std::move(label), time); }
    // The label's time, or -1.
    float LabelTime(std::string_view label) const;
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool v) { m_IgnoreTimeScale = v; }
    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float v) { m_TimeScale = v; }

    void Play(std::function<void()> onComplete = nullptr, int times = 1, float delay = 0);
    void Stop(bool setToEnd = true, bool runCompletion = false);
    bool IsPlaying() const { return m_Playing; }
    int PlayCount() const { return m_PlayCount; }
    // Runs when playing passes the label (each loop).
    void OnLabel(std::string label, std::function<void()> fn);

private:
    void ApplyAt(float t);
    void Advance(float elapsed);
    void Finish(bool runCompletion);

    GComponent& m_Owner;
    std::string m_Name;
    float m_Duration = 0;
    std::vector<Track> m_Tracks;
    std::vector<std::pair<std::string, float>> m_Labels;
    std::vector<std::pair<std::string, std::function<void()>>> m_LabelHooks;
    bool m_IgnoreTimeScale = false;
    float m_TimeScale = 1;
    bool m_Playing = false;
    int m_PlayCount = 0;
    int m_Times = 1;
    float m_Delay = 0;
    float m_Elapsed = 0;
    std::function<void()> m_OnComplete;
    tween::Tween m_Tween;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace uikit
