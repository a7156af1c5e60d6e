#pragma once
// A timeline as a clock with signals: it has a duration and a time, plays in scaled or unscaled time
// (or only when evaluated by hand), and advances in the frame's animation phase. A signal whose time is
// crossed sends its method as a message to its receiver (a child path below the player's object, or the
// object itself). The end of the duration holds, stops or loops by the wrap mode; a stop, by the end or
// by a call, runs the stopped listeners. No track is evaluated: bindings are only kept.
//
// Authored fields: "duration" (1), "updateMode" ("Scaled", "Unscaled", "Manual"; "Scaled"), "wrap"
// ("Hold", "None", "Loop"; "None"), "playOnAwake" (false), "signals": a list of {"time", "method",
// "receiver" (optional)}, "asset" (the timeline asset's name; "") and "tracks" (the names of the
// timeline's tracks, in order, with their outputs to bind; []).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class TimelinePlayer : public Behaviour {
public:
    enum class UpdateMode { Scaled, Unscaled, Manual };
    enum class WrapMode { Hold, None, Loop };
    enum class PlayState { Stopped, Playing, Paused };
    struct Signal {
        float time = 0.f;
        std::string method;
        std::string receiver;
    };
    using Listener = std::function<void(TimelinePlayer&)>;
    using ListenerId = int;

    TimelinePlayer() = default;
    TimelinePlayer(const TimelinePlayer& other);

    // From the start when stopped, from where it is when paused; the played listeners run.
    void Play();
    // Back to time 0, stopped; the stopped listeners run (when it was not stopped already).
    void Stop();
    void Pause();
    void Resume();
    // Fires the signals between the last evaluated time and now, as a manual update does.
    void Evaluate();

    double Time() const { return m_Time; }
    void SetTime(double time);
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    PlayState State() const { return m_State; }
    bool IsPlaying() const { return m_State == PlayState::Playing; }
    UpdateMode GetUpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(UpdateMode mode) { m_UpdateMode = mode; }
    WrapMode Wrap() const { return m_Wrap; }
    void SetWrap(WrapMode wrap) { m_Wrap = wrap; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    const std::vector<Signal>& Signals() const { return m_Signals; }
    void AddSignal(Signal signal) { m_Signals.push_back(std::move(signal)); }
    int PlayCount() const { return m_PlayCount; }

    ListenerId OnPlayed(Listener listener) { return Add(m_Played, std::move(listener)); }
    ListenerId OnPaused(Listener listener) { return Add(m_Paused, std::move(listener)); }
    ListenerId OnStopped(Listener listener) { return Add(m_Stopped, std::move(listener)); }
    void RemoveListener(ListenerId id);

    const std::string& Asset() const { return m_Asset; }
    void SetAsset(std::string asset) { m_Asset = std::move(asset); }
    // The timeline's tracks by name, in order (several may share one name).
    const std::vector<std::string>& Tracks() const { return m_Tracks; }
    void SetTracks(std::vector<std::string> tracks) { m_Tracks = std::move(tracks); }
    Object* Binding(const std::string& track) const;
    void SetBinding(const std::string& track, Object* target) { m_Bindings[track] = target; }

    // Advances a playing player by the frame's time of its update mode (the animation phase's step).
    void Advance(float scaledDeltaTime, float unscaledDeltaTime);

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ListenerId Add(std::map<ListenerId, Listener>& to, Listener listener);
    void Run(const std::map<ListenerId, Listener>& listeners);
    void MoveTo(double time);
    void FireSignals(double from, double to);

    float m_Duration = 1.f;
    UpdateMode m_UpdateMode = UpdateMode::Scaled;
    WrapMode m_Wrap = WrapMode::None;
    bool m_PlayOnAwake = false;
    std::vector<Signal> m_Signals;
    std::string m_Asset;
    std::vector<std::string> m_Tracks;
    std::map<std::string, Object*> m_Bindings;

    PlayState m_State = PlayState::Stopped;
    double m_Time = 0.0;
    double m_EvaluatedTime = 0.0;
    int m_PlayCount = 0;
    ListenerId m_NextListener = 1;
    std::map<ListenerId, Listener> m_Played, m_Paused, m_Stopped;
};

} // namespace engine
