/*
 * Owns a set of agents made at construction and shares its mute flag and volume with them. The
 * setters store the value first and then refresh the agents, which read it back from the group.
 * PickAgent only chooses; the chosen agent's Play drops the old sound. Agents hold a reference to
 * the group, so it must outlive them at one address.
 */
#include "framework/sound/SoundGroup.h"

#include <algorithm>

namespace fw {

SoundGroup::SoundGroup(std::string name, const SoundGroupConfig& config, const engine::ClipManifest* manifest)
    : m_Name(std::move(name)), m_KeepSamePriority(config.keepSamePriority), m_Mute(config.mute),
      m_Volume(std::clamp(config.volume, 0.f, 1.f)) {
    const int count = std::max(config.agentCount, 0);
    for (int i = 0; i < count; ++i)
        m_Agents.push_back(std::make_unique<SoundAgent>(*this, manifest));
}

void SoundGroup::SetMute(bool mute) {
    m_Mute = mute;
    for (auto& agent : m_Agents)
        agent->RefreshVolume();
}

void SoundGroup::SetVolume(float volume) {
    // NaN is the one value unequal to itself; it becomes 0 because the clamp's comparisons would
    // not catch it.
    m_Volume = volume == volume ? std::clamp(volume, 0.f, 1.f) : 0.f;
    for (auto& agent : m_Agents)
        agent->RefreshVolume();
}

// With agents busy at priorities 5, 2 and 2, a request of 3 gets the second one, as the strict
// comparison keeps the first of equals. A request of 2 gets null when same priorities are kept.
SoundAgent* SoundGroup::PickAgent(int priority) {
    SoundAgent* candidate = nullptr;
    for (auto& agent : m_Agents) {
        if (!agent->IsBusy()) return agent.get();
        const bool replaceable =
            agent->Priority() < priority || (!m_KeepSamePriority && agent->Priority() == priority);
        if (replaceable && (candidate == nullptr || agent->Priority() < candidate->Priority()))
            candidate = agent.get();
    }
    return candidate;
}

SoundAgent* SoundGroup::FindAgent(int serialId) {
    for (auto& agent : m_Agents)
        if (agent->IsBusy() && agent->SerialId() == serialId) return agent.get();
    return nullptr;
}

const SoundAgent* SoundGroup::FindAgent(int serialId) const {
    for (const auto& agent : m_Agents)
        if (agent->IsBusy() && agent->SerialId() == serialId) return agent.get();
    return nullptr;
}

int SoundGroup::PlayingCount() const {
    return static_cast<int>(
        std::count_if(m_Agents.begin(), m_Agents.end(), [](const auto& a) { return a->IsBusy(); }));
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
    for (auto& agent : m_Agents)
        agent->Stop(fadeOutSeconds);
}

void SoundGroup::Update(float unscaledSeconds) {
    for (auto& agent : m_Agents)
        agent->Update(unscaledSeconds);
}

} // namespace fw
