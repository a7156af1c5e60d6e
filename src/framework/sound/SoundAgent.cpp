/*
 * Plays one request on an audio player and scales its volume by a fade factor between 0 and 1.
 * Play stores the request and sets up the player, Update moves fade and clip forward, and the
 * endings found by Stop and Update go through Reset. A nonzero serial id is what marks the agent
 * busy, so a request needs one.
 */
#include "framework/sound/SoundAgent.h"

#include "engine/GameObject.h"
#include "framework/sound/SoundGroup.h"

namespace fw {

SoundAgent::SoundAgent(SoundGroup& group, const engine::ClipManifest* manifest)
    : m_Group(group), m_Player(manifest) {
    m_Player.SetGroup(group.Name());
}

void SoundAgent::Play(const SoundRequest& request, const std::string& clip) {
    m_Player.Stop();
    m_Request = request;
    m_SerialId = request.serialId;
    m_Player.SetClip(clip);
    m_Player.SetLoop(request.params.loop);
    m_Player.SetPitch(request.params.pitch);
    m_Player.SetSpatialBlend(request.params.spatialBlend);
    m_Player.SetMaxDistance(request.params.maxDistance);
    m_FadingOut = false;
    if (request.params.fadeInSeconds > 0.f) {
        m_Fade = 0.f;
        m_FadeSpeed = 1.f / request.params.fadeInSeconds;
    } else {
        m_Fade = 1.f;
        m_FadeSpeed = 0.f;
    }
    // Needs m_Request and m_Fade already set, and runs before the player starts so that a fade-in
    // begins silent.
    RefreshVolume();
    m_Player.Play();
    if (request.params.time > 0.f) m_Player.SetTime(request.params.time);
}

void SoundAgent::Stop(float fadeOutSeconds) {
    if (!IsBusy()) return;
    if (fadeOutSeconds > 0.f && m_Player.IsPlaying()) {
        m_FadingOut = true;
        // Falls from the current factor, not from 1: at 0.5 with 2 seconds the speed is -0.25 per
        // second. A factor of 0 leaves nothing to fade, so the agent is freed at once.
        m_FadeSpeed = -m_Fade / fadeOutSeconds;
        if (m_FadeSpeed == 0.f) Reset();
        return;
    }
    Reset();
}

void SoundAgent::Pause() {
    if (IsBusy()) m_Player.Pause();
}

void SoundAgent::Resume() {
    if (IsPaused()) m_Player.Play();
}

void SoundAgent::RefreshVolume() {
    const bool mute = m_Group.Mute() || m_Request.params.muteInSoundGroup;
    m_Player.SetMute(mute);
    m_Player.SetVolume(m_Group.Volume() * m_Request.params.volumeInSoundGroup * m_Fade);
}

void SoundAgent::Update(float unscaledSeconds) {
    if (!IsBusy()) return;
    if (m_Request.hasBindingEntity && !m_Request.bindingEntity) {
        // The object the sound followed is gone: the sound goes with it.
        Reset();
        return;
    }
    // Comes after the binding check, so a paused sound still ends with its object, while its clip
    // and fade stand still.
    if (m_Player.GetState() == engine::AudioPlayer::State::Paused) return;
    if (m_FadeSpeed != 0.f && unscaledSeconds > 0.f) {
        m_Fade += m_FadeSpeed * unscaledSeconds;
        if (m_Fade >= 1.f) {
            m_Fade = 1.f;
            m_FadeSpeed = 0.f;
        } else if (m_Fade <= 0.f) {
            m_Fade = 0.f;
            m_FadeSpeed = 0.f;
            if (m_FadingOut) {
                Reset();
                return;
            }
        }
        RefreshVolume();
    }
    m_Player.Advance(unscaledSeconds);
    if (!m_Player.IsPlaying()) Reset();
}

void SoundAgent::Reset() {
    m_Player.Stop();
    m_Request = SoundRequest{};
    m_SerialId = 0;
    m_Fade = 1.f;
    m_FadeSpeed = 0.f;
    m_FadingOut = false;
}

} // namespace fw
