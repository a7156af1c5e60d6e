#include "engine/animation/SkeletonAnimation.h"

#include <fmt/format.h>

namespace engine {

void SkeletonAnimation::SetMix(const std::string& from, const std::string& to, float seconds) {
    m_Mix[{from, to}] = seconds;
    m_Calls.push_back(fmt::format("SetMix {} {} {:g}", from, to, seconds));
}

float SkeletonAnimation::MixTime(const std::string& from, const std::string& to) const {
    auto it = m_Mix.find({from, to});
    return it == m_Mix.end() ? 0.0f : it->second;
}

void SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    m_Tracks[track] = {Entry{name, loop, 0}};
    m_Calls.push_back(fmt::format("SetAnimation {} {}{}", track, name, loop ? " loop" : ""));
}

void SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    m_Tracks[track].push_back(Entry{name, loop, delay});
    m_Calls.push_back(fmt::format("AddAnimation {} {}{}", track, name, loop ? " loop" : ""));
}

void SkeletonAnimation::ClearTrack(int track) {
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
    for (size_t i = 1; i < it->second.size(); ++i)
        names.push_back(it->second[i].name);
    return names;
}

} // namespace engine
