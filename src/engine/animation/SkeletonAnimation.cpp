/*
 * Keeps what a skeleton is asked to play as plain data: mix times for pairs of animations and, for
 * each track, a list whose front is the current entry and whose rest is queued. Names are checked
 * against the model's animations before a track changes, and each accepted change also adds a line
 * to m_Calls.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

// The pair is ordered: a mix from "idle" to "run" says nothing about "run" to "idle", for which
// MixTime still gives 0.
void SkeletonAnimation::SetMix(const std::string& from, const std::string& to, float seconds) {
    m_Mix[{from, to}] = seconds;
    m_Calls.push_back(fmt::format("SetMix {} {} {:g}", from, to, seconds));
}

float SkeletonAnimation::MixTime(const std::string& from, const std::string& to) const {
    auto it = m_Mix.find({from, to});
    return it == m_Mix.end() ? 0.0f : it->second;
}

bool SkeletonAnimation::HasAnimation(const std::string& name) const {
    return std::find(m_Animations.begin(), m_Animations.end(), name) != m_Animations.end();
}

// True means the call must be dropped. Callers return false at once, leaving the tracks and
// m_Calls untouched.
bool SkeletonAnimation::Refuses(const std::string& call, const std::string& name) const {
    if (HasAnimation(name)) return false;
    Logger::Write(
        LogLevel::Warning,
        fmt::format("Skeleton: {} of \"{}\" refused: the model has no such animation.", call, name));
    return true;
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    if (Refuses("SetAnimation", name)) return false;
    // Replaces the whole list, so anything queued on the track is dropped along with the current
    // entry.
    m_Tracks[track] = {Entry{name, loop, 0}};
    m_Calls.push_back(fmt::format("SetAnimation {} {}{}", track, name, loop ? " loop" : ""));
    return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    if (Refuses("AddAnimation", name)) return false;
    // On a track with no entries the new one becomes the front, so Current reports it at once
    // whatever its delay.
    m_Tracks[track].push_back(Entry{name, loop, delay});
    m_Calls.push_back(fmt::format("AddAnimation {} {}{}", track, name, loop ? " loop" : ""));
    return true;
}

void SkeletonAnimation::ClearTrack(int track) {
    // Clearing a track that has no entry changes nothing but is still recorded.
    m_Tracks.erase(track);
    m_Calls.push_back(fmt::format("ClearTrack {}", track));
}

void SkeletonAnimation::ClearTracks() {
    m_Tracks.clear();
    m_Calls.push_back("ClearTracks");
}

std::string SkeletonAnimation::Current(int track) const {
    auto it = m_Tracks.find(track);
    return it == m_Tracks.end() || it->second.empty() ? std::string() : it->second.front().name;
}

bool SkeletonAnimation::CurrentLoops(int track) const {
    auto it = m_Tracks.find(track);
    return it != m_Tracks.end() && !it->second.empty() && it->second.front().loop;
}

std::vector<std::string> SkeletonAnimation::Queued(int track) const {
    std::vector<std::string> names;
    auto it = m_Tracks.find(track);
    if (it == m_Tracks.end()) return names;
    // Starts at 1 because entry 0 is the current animation.
    for (size_t i = 1; i < it->second.size(); ++i)
        names.push_back(it->second[i].name);
    return names;
}

} // namespace engine
