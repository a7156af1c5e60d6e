#pragma once
// Sound groups and their agents, playing, stopping and fading sounds, and the mixer with one volume
// parameter (in dB) per group, named after the group.
//
// A play request returns its serial id at once; the sound loads like any asset (it starts in the loader
// step of a later framework update, one frame later by default) and then plays on an agent of its group.
// Headless, a clip "plays" for the length the clip manifest gives it (Assets/GameMain/Sounds/clips.json,
// names relative to Assets/GameMain/Sounds/), counted in unscaled time.
//
// Authored fields: {"groups":[{"name":"Music", "agents":1, "mute":false, "volume":1,
// "keepSamePriority":false}], "groupFadeSeconds":3}.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "framework/FrameworkComponent.h"
#include "framework/sound/PlaySoundParams.h"
#include "framework/sound/SoundGroup.h"

namespace fw {

class SoundComponent : public FrameworkComponent {
public:
    static constexpr const char* ClipManifestAsset = "Assets/GameMain/Sounds/clips.json";
    static constexpr const char* SoundFolder = "Assets/GameMain/Sounds/";
    // The mixer's value for silence.
    static constexpr float SilentDb = -80.f;
    // The most sound groups and agents of one group the component is built with (the game plays 16 at
    // most in one group); a start scene asking for more fails its load naming the member.
    static constexpr int MaxGroups = 32;
    static constexpr int MaxAgentsPerGroup = 64;

    enum class SoundState { Unknown, Loading, Playing, Paused };

    SoundComponent();
    ~SoundComponent() override;

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    FrameworkStage Stage() const override { return FrameworkStage::Sound; }
    // Clip ends, fades and the group volume fades, in unscaled time.
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Drops the loading sounds and stops every playing one at once.
    void FrameworkShutdown() override;

    // ---- Groups ----
    // False (and a warning) for an empty name or one already used. Adds the group's mixer parameter.
    bool AddSoundGroup(const std::string& name, const SoundGroupConfig& config);
    bool HasSoundGroup(std::string_view name) const { return GetSoundGroup(name) != nullptr; }
    SoundGroup* GetSoundGroup(std::string_view name) const;
    // In the order they were added.
    std::vector<SoundGroup*> GetAllSoundGroups() const;
    int SoundGroupCount() const { return static_cast<int>(m_Groups.size()); }

    // ---- Playing ----
    // The serial id of the new sound. An unknown group fails the request: the failure event is queued and
    // a warning names the group.
    int PlaySound(const std::string& assetPath, const std::string& groupName, int assetPriority = 0,
                  const PlaySoundParams& params = {}, engine::GameObject* bindingEntity = nullptr,
                  const std::any& userData = {});
    int PlaySound(const std::string& assetPath, const std::string& groupName, int assetPriority,
                  const PlaySoundParams& params, const engine::Vector3& worldPosition,
                  const std::any& userData = {});
    // Stops a loading or playing sound (a playing one fades out over fadeOutSeconds). False when no
    // such sound is loading or playing.
    bool StopSound(int serialId, float fadeOutSeconds = 0.f);
    bool PauseSound(int serialId);
    bool ResumeSound(int serialId);
    bool IsLoadingSound(int serialId) const;
    std::vector<int> GetAllLoadingSoundSerialIds() const;
    void StopAllLoadingSounds();
    void StopAllLoadedSounds(float fadeOutSeconds = 0.f);

    // ---- What is playing ----
    SoundState GetSoundState(int serialId) const;
    // The request of a loading or playing sound, or null.
    const SoundRequest* FindSound(int serialId) const;
    // The agent playing that sound, or null (also while it loads).
    const SoundAgent* FindAgent(int serialId) const;
    // The requests of the sounds now playing (paused ones included), group by group.
    std::vector<const SoundRequest*> PlayingSounds() const;
    std::vector<const SoundRequest*> PlayingSounds(std::string_view groupName) const;

    // ---- Mixer ----
    engine::Mixer& GetMixer() { return m_Mixer; }
    const engine::Mixer& GetMixer() const { return m_Mixer; }
    // Sets a group's mixer parameter (a running fade of that group stops). False for a group the mixer
    // does not have.
    bool SetMixerVolumeDb(std::string_view groupName, float db);
    // The group's mixer level as a linear volume 0..1 (1 when the mixer has no such parameter).
    float GetMixerVolume(std::string_view groupName) const;
    // Fades the group's mixer level from `from` to `to` (linear volumes) at the component's own pace:
    // a fade across the whole range takes GroupFadeSeconds() of unscaled time.
    bool FadeGroupVolume(std::string_view groupName, float from, float to);
    bool IsGroupFading(std::string_view groupName) const;
    float GroupFadeSeconds() const { return m_GroupFadeSeconds; }
    void SetGroupFadeSeconds(float seconds) { m_GroupFadeSeconds = seconds > 0.f ? seconds : 0.f; }

    static float LinearToDb(float volume);
    static float DbToLinear(float db);

    // ---- Clip lengths ----
    engine::ClipManifest& Clips() { return *m_Clips; }
    // The clip name of an asset path: the part after Assets/GameMain/Sounds/.
    static std::string ClipName(std::string_view assetPath);

private:
    // The agent playing (or paused on) that sound, or null.
    SoundAgent* PlayingAgent(int serialId);

    struct Loading {
        SoundRequest request;
        uint64_t requestedAt = 0;
    };
    struct GroupFade {
        float current = 1.f;
        float target = 1.f;
    };

    int Request(SoundRequest request);
    void RunLoads();
    void Start(const SoundRequest& request);
    uint64_t Now() const;
    void FireFailure(const SoundRequest& request, const std::string& message);

    std::unique_ptr<engine::ClipManifest> m_Clips;
    std::vector<std::pair<std::string, SoundGroupConfig>> m_AuthoredGroups;
    std::vector<std::unique_ptr<SoundGroup>> m_Groups;
    std::vector<Loading> m_Loading;
    std::map<std::string, GroupFade, std::less<>> m_GroupFades;
    engine::Mixer m_Mixer;
    float m_GroupFadeSeconds = 3.f;
    // Serial ids are unique for the whole run, so an id kept across a restart (the current music's) never
    // stops a sound of the new component.
    static inline int s_NextSerialId = 1;
    std::weak_ptr<FrameworkEntry> m_LoaderEntry;
    uint64_t m_LoaderId = 0;
};

} // namespace fw
