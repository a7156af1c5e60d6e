/*
 * Advances the enabled players in the animation phase and turns the time each one covers into
 * signal messages. Enabling a player puts it in its engine's set; the set's phase handler calls
 * Advance, which leads through MoveTo to FireSignals. MoveTo hands over the last evaluated time
 * and the new one, and the signals in between are sent. Signals and listeners run other code in
 * the middle of these steps, so times and state are stored before they are called.
 */
#include "engine/TimelinePlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/MessageArgs.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// The enabled players of one engine, advanced by one animation-phase handler.
struct TimelineSet {
    // Not owned: OnEnable adds the pointer and OnDisable takes it out, so a player has to be
    // disabled before it is destroyed while the engine runs.
    std::vector<TimelinePlayer*> players;
};

// Weak pointers, so this map does not keep a set alive. Once an engine's handler is gone its entry
// expires, and a later engine at the same address gets a new set.
std::unordered_map<Engine*, std::weak_ptr<TimelineSet>>& SetsByEngine() {
    static std::unordered_map<Engine*, std::weak_ptr<TimelineSet>> sets;
    return sets;
}

// The first call for an engine creates the set and registers its handler. Later calls find the
// live set and add no second handler, which would advance the players twice a frame.
std::shared_ptr<TimelineSet> SetOf(Engine& engine) {
    auto& sets = SetsByEngine();
    if (auto it = sets.find(&engine); it != sets.end())
        if (auto set = it->second.lock()) return set;
    auto set = std::make_shared<TimelineSet>();
    sets[&engine] = set;
    Engine* e = &engine;
    // The handler keeps the set alive as long as the frame driver.
    engine.Frames().AddPhaseHandler(Phase::Animation, "Timelines.Update", [set, e] {
        const FrameTime& time = e->Frames().Time();
        // A copy: a signal may enable or disable players; a disabled one is not advanced.
        const std::vector<TimelinePlayer*> players = set->players;
        // A player enabled during this pass is not in the copy, so its first step comes with the
        // next pass.
        for (TimelinePlayer* player : players)
            if (std::find(set->players.begin(), set->players.end(), player) != set->players.end())
                player->Advance(time.deltaTime, time.unscaledDeltaTime);
    });
    return set;
}

template <class E>
E ReadEnum(const nlohmann::json& fields, const char* member, E fallback,
           std::initializer_list<std::pair<const char*, E>> names) {
    const nlohmann::json* value = content::FindMember(fields, member);
    // A missing member keeps the present value, but a text outside the list throws, so a misspelt
    // mode does not pass unnoticed.
    if (value == nullptr) return fallback;
    const std::string name = content::ReadString(*value, member);
    for (const auto& [text, e] : names)
        if (name == text) return e;
    throw std::runtime_error(std::string("TimelinePlayer.") + member + " has the unknown value \"" + name +
                             "\"");
}

} // namespace

// Copies the authored fields and not the running state: a copy of a playing timeline is stopped at
// time 0, with no listeners or bindings. A new authored field has to be added to this list.
TimelinePlayer::TimelinePlayer(const TimelinePlayer& other)
    : Behaviour(other), m_Duration(other.m_Duration), m_UpdateMode(other.m_UpdateMode), m_Wrap(other.m_Wrap),
      m_PlayOnAwake(other.m_PlayOnAwake), m_Signals(other.m_Signals), m_Asset(other.m_Asset),
      m_Tracks(other.m_Tracks) {}

void TimelinePlayer::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    content::ReadIf(fields, "duration", m_Duration, content::ReadFloat);
    m_UpdateMode = ReadEnum(
        fields, "updateMode", m_UpdateMode,
        {{"Scaled", UpdateMode::Scaled}, {"Unscaled", UpdateMode::Unscaled}, {"Manual", UpdateMode::Manual}});
    m_Wrap = ReadEnum(fields, "wrap", m_Wrap,
                      {{"Hold", WrapMode::Hold}, {"None", WrapMode::None}, {"Loop", WrapMode::Loop}});
    content::ReadIf(fields, "playOnAwake", m_PlayOnAwake, content::ReadBool);
    content::ReadIf(fields, "asset", m_Asset, content::ReadString);
    if (const nlohmann::json* tracks = content::FindMember(fields, "tracks")) {
        if (!tracks->is_array()) throw std::runtime_error("TimelinePlayer.tracks must be a list of names");
        // A list that is present replaces the old one; a missing list leaves it as it was. The
        // signals below follow the same rule.
        m_Tracks.clear();
        for (const nlohmann::json& name : *tracks)
            m_Tracks.push_back(content::ReadString(name, "tracks"));
    }
    if (const nlohmann::json* signals = content::FindMember(fields, "signals")) {
        if (!signals->is_array()) throw std::runtime_error("TimelinePlayer.signals must be a list");
        m_Signals.clear();
        for (const nlohmann::json& entry : *signals) {
            if (!entry.is_object() || !entry.contains("time") || !entry.contains("method"))
                throw std::runtime_error("TimelinePlayer.signals entries need \"time\" and \"method\"");
            Signal signal;
            signal.time = content::ReadFloat(entry.at("time"), "signals.time");
            signal.method = content::ReadString(entry.at("method"), "signals.method");
            content::ReadIf(entry, "receiver", signal.receiver, content::ReadString);
            m_Signals.push_back(std::move(signal));
        }
    }
}

void TimelinePlayer::OnEnable() {
    // Joins the set before Play(), because a played listener may disable the player at once and
    // OnDisable must then find it there.
    if (Engine* engine = Engine::Current()) SetOf(*engine)->players.push_back(this);
    // A player disabled while playing or paused keeps its state and time, so enabling it again
    // goes on from there without a new Play().
    if (m_PlayOnAwake && m_State == PlayState::Stopped) Play();
}

void TimelinePlayer::OnDisable() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) return;
    auto& sets = SetsByEngine();
    // Searched directly, since SetOf would create a set and a handler only to remove nothing.
    if (auto it = sets.find(engine); it != sets.end())
        if (auto set = it->second.lock()) std::erase(set->players, this);
}

TimelinePlayer::ListenerId TimelinePlayer::Add(std::map<ListenerId, Listener>& to, Listener listener) {
    // One counter serves the three maps, so an id stands for one listener and RemoveListener can
    // try each map without knowing which holds it.
    const ListenerId id = m_NextListener++;
    to.emplace(id, std::move(listener));
    return id;
}

void TimelinePlayer::RemoveListener(ListenerId id) {
    m_Played.erase(id);
    m_Paused.erase(id);
    m_Stopped.erase(id);
}

void TimelinePlayer::Run(const std::map<ListenerId, Listener>& listeners) {
    // A copy: a listener may remove itself or others.
    const std::map<ListenerId, Listener> copy = listeners;
    // Ids rise, so listeners run in the order they were added. The live map is asked before each
    // call, which skips one removed by an earlier listener; one added meanwhile waits for the next
    // run.
    for (const auto& [id, listener] : copy)
        if (listeners.count(id) != 0 && listener) listener(*this);
}

Object* TimelinePlayer::Binding(const std::string& track) const {
    auto it = m_Bindings.find(track);
    return it != m_Bindings.end() ? it->second : nullptr;
}

void TimelinePlayer::Play() {
    // Paused and playing players keep their time. Calling this on a playing one still raises the
    // count and runs the played listeners again.
    if (m_State == PlayState::Stopped) {
        m_Time = 0.0;
        m_EvaluatedTime = 0.0;
    }
    m_State = PlayState::Playing;
    ++m_PlayCount;
    Run(m_Played);
}

void TimelinePlayer::Stop() {
    if (m_State == PlayState::Stopped) return;
    // Everything is reset before the listeners run, so one that calls Play() starts a new round
    // which nothing here overwrites.
    m_State = PlayState::Stopped;
    m_Time = 0.0;
    m_EvaluatedTime = 0.0;
    Run(m_Stopped);
}

void TimelinePlayer::Pause() {
    if (m_State != PlayState::Playing) return;
    m_State = PlayState::Paused;
    Run(m_Paused);
}

void TimelinePlayer::Resume() {
    // Unlike Play(), this runs no listeners and leaves the play count alone.
    if (m_State == PlayState::Paused) m_State = PlayState::Playing;
}

void TimelinePlayer::SetTime(double time) {
    // Both times move together, so a jump fires nothing: going from 0.2 to 0.8 passes over a
    // signal at 0.5, and the next step looks only after 0.8.
    m_Time = time;
    m_EvaluatedTime = time;
}

void TimelinePlayer::Evaluate() {
    MoveTo(m_Time);
}

void TimelinePlayer::Advance(float scaledDeltaTime, float unscaledDeltaTime) {
    if (m_State != PlayState::Playing || m_UpdateMode == UpdateMode::Manual) return;
    const float step = m_UpdateMode == UpdateMode::Unscaled ? unscaledDeltaTime : scaledDeltaTime;
    MoveTo(m_Time + step);
}

void TimelinePlayer::MoveTo(double time) {
    const double from = m_EvaluatedTime;
    const double end = m_Duration;
    if (time < end) {
        // Stored before the signals fire, so a signal that calls SetTime() or Stop() has the last
        // word.
        m_Time = time;
        m_EvaluatedTime = time;
        FireSignals(from, time);
        return;
    }
    // The step is cut at the end, so the last signals fire before the wrap mode acts. With Hold
    // the player stays in the Playing state here, and later steps run from end to end and fire
    // nothing.
    m_Time = end;
    m_EvaluatedTime = end;
    FireSignals(from, end);
    if (m_State != PlayState::Playing) return; // a signal stopped or paused it
    if (m_Wrap == WrapMode::None) {
        Stop();
    } else if (m_Wrap == WrapMode::Loop) {
        // Time past the end carries into the next round: with a duration of 2, a time of 2.5 gives
        // 0.5. A duration of 0 is kept from fmod, which would return NaN.
        const double rest = end > 0.0 ? std::fmod(time - end, end) : 0.0;
        // The next round: its signals from 0 on fire again.
        m_Time = rest;
        m_EvaluatedTime = rest;
        FireSignals(-1.0, rest);
    }
}

void TimelinePlayer::FireSignals(double from, double to) {
    for (const Signal& signal : m_Signals) {
        // Crossed: after the last evaluated time and up to now; a signal at 0 fires at the first step.
        const double at = signal.time;
        // A signal on the border of two steps belongs to the first: one at 0.5 fires on the step
        // from 0.4 to 0.5, not on the one from 0.5 to 0.6.
        const bool crossed = (at > from || (from == 0.0 && at == 0.0 && to > 0.0)) && at <= to;
        if (!crossed) continue;
        // Asked again for each crossed signal, because an earlier one may have stopped or paused
        // the player; the rest of the step is then dropped.
        if (m_State != PlayState::Playing) return;
        GameObject* receiver = &GetGameObject();
        if (!signal.receiver.empty()) {
            // Looked up at each firing, so changes below the object count. A path that finds
            // nothing gives null, and the signal is passed over without an error.
            Transform* found = GetGameObject().GetTransform().FindPath(signal.receiver);
            receiver = found != nullptr ? &found->GetGameObject() : nullptr;
        }
        if (receiver != nullptr) receiver->SendMessage(signal.method, MessageArgs{});
    }
}

} // namespace engine
