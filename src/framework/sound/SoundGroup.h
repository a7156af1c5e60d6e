#pragma once
// A named sound group ("Music", "Sound", ...): its agents, mute flag and volume.
#include <memory>
#include <string>
#include <vector>

#include "framework/sound/PlaySoundParams.h"
#include "framework/sound/SoundAgent.h"

namespace fw {

class SoundGroup {
public:
    SoundGroup(std::string name, const SoundGroupConfig& config, const engine::ClipManifest* manifest);
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    const std::string& Name() const { return m_Name; }
    int AgentCount() const { return static_cast<int>(m_Agents.size()); }
    bool KeepSamePriority() const { return m_KeepSamePriority; }
    void SetKeepSamePriority(bool keep) { m_KeepSamePriority = keep; }
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    float Volume() const { return m_Volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    // The agent that should play a sound of this priority: a free one, else the one playing the least
    // important sound below it (or equal to it, unless same priorities are kept); null when none.
    SoundAgent* PickAgent(int priority);
    // The agent playing that sound, or null.
    SoundAgent* FindAgent(int serialId);
    const SoundAgent* FindAgent(int serialId) const;
    const std::vector<std::unique_ptr<SoundAgent>>& Agents() const { return m_Agents; }
    int PlayingCount() const;

    // Stops (or fades out) every sound of the group.
    void StopAllLoadedSounds(float fadeOutSeconds = 0.f);
    void Update(float unscaledSeconds);

private:
    std::string m_Name;
    bool m_KeepSamePriority;
    bool m_Mute;
    float m_Volume;
    std::vector<std::unique_ptr<SoundAgent>> m_Agents;
};

} // namespace fw
