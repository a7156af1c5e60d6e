#pragma once
// One voice of a sound group: the audio player that plays one sound at a time, with its fade in and
// fade out. Headless, the player "plays" for the clip's length from the clip manifest.
#include <string>

#include "engine/Audio.h"
#include "framework/sound/PlaySoundParams.h"

namespace fw {

class SoundGroup;

class SoundAgent {
public:
    SoundAgent(SoundGroup& group, const engine::ClipManifest* manifest);
    SoundAgent(const SoundAgent&) = delete;
    SoundAgent& operator=(const SoundAgent&) = delete;

    // Starts the request on this agent (whatever it played before is dropped). `clip` is the clip's
    // name in the manifest.
    void Play(const SoundRequest& request, const std::string& clip);
    // Stops at once, or fades out over `fadeOutSeconds` (unscaled) and then stops.
    void Stop(float fadeOutSeconds = 0.f);
    void Pause();
    void Resume();

    // Playing or paused (a sound that is fading out still counts).
    bool IsBusy() const { return m_SerialId != 0; }
    bool IsPlaying() const { return IsBusy() && m_Player.IsPlaying(); }
    bool IsPaused() const { return IsBusy() && m_Player.GetState() == engine::AudioPlayer::State::Paused; }
    bool IsFadingOut() const { return m_FadingOut; }
    int SerialId() const { return m_SerialId; }
    int Priority() const { return m_Request.params.priority; }
    // The request now playing (meaningful while busy).
    const SoundRequest& Request() const { return m_Request; }
    const engine::AudioPlayer& Player() const { return m_Player; }
    // The fade factor of the fade in or out, 0..1.
    float FadeFactor() const { return m_Fade; }

    // Reapplies the group's volume and mute to the player.
    void RefreshVolume();
    // Advances the clip and the fades by unscaled seconds; a clip that ends, a finished fade-out or a
    // bound object that went away frees the agent.
    void Update(float unscaledSeconds);

private:
    void Reset();

    SoundGroup& m_Group;
    engine::AudioPlayer m_Player;
    SoundRequest m_Request;
    int m_SerialId = 0;
    float m_Fade = 1.f;
    float m_FadeSpeed = 0.f; // per second; positive rises to 1, negative falls to 0
    bool m_FadingOut = false;
};

} // namespace fw
