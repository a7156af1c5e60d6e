#pragma once
// Audio recorders. Nothing is heard headless: a clip "plays" for the length the clip manifest gives
// it, counted in unscaled time, and starts over when it loops.
//   Clip manifest (Assets/GameMain/Sounds/clips.json):
//   {"format":"clips/1", "default":1.0, "clips":{"Music/Menu01.ogg":95.0}}
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileSystem.h"

namespace engine {

class ClipManifest {
public:
    // Fails with the path and the position of the error; the manifest then keeps its old content.
    FileResult Load(const std::filesystem::path& path);
    FileResult Parse(std::string_view text, std::string_view source);
    // The clip's length in seconds; clips not listed get the default length.
    float Length(std::string_view clip) const;
    void SetLength(std::string_view clip, float seconds) { m_Lengths[std::string(clip)] = seconds; }
    float DefaultLength() const { return m_Default; }
    void SetDefaultLength(float seconds) { m_Default = seconds; }

private:
    float m_Default = 1.f;
    std::map<std::string, float, std::less<>> m_Lengths;
};

class AudioPlayer {
public:
    enum class State { Stopped, Playing, Paused };

    // The manifest gives clip lengths; without one every clip lasts 1 second.
    explicit AudioPlayer(const ClipManifest* manifest = nullptr) : m_Manifest(manifest) {}

    const std::string& Clip() const { return m_Clip; }
    void SetClip(std::string clip) { m_Clip = std::move(clip); }
    float Volume() const { return m_Volume; }
    void SetVolume(float v) { m_Volume = v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
    float Pitch() const { return m_Pitch; }
    void SetPitch(float p) { m_Pitch = p; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float b) { m_SpatialBlend = b < 0.f ? 0.f : (b > 1.f ? 1.f : b); }
    float MaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float d) { m_MaxDistance = d; }
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    const std::string& Group() const { return m_Group; }
    void SetGroup(std::string group) { m_Group = std::move(group); }

    // Starts the clip from the beginning (a paused clip resumes where it was). Without a clip
    // nothing plays.
    void Play();
    void Stop();
    void Pause();
    bool IsPlaying() const { return m_State == State::Playing; }
    State GetState() const { return m_State; }
    // Seconds into the clip.
    float Time() const { return m_Time; }
    void SetTime(float t) { m_Time = t < 0.f ? 0.f : t; }
    float ClipLength() const;
    int PlayCount() const { return m_PlayCount; }

    // Advances a playing clip by unscaled seconds (times the pitch's size); a clip that reaches its
    // end stops, or starts over when it loops.
    void Advance(float unscaledSeconds);

private:
    const ClipManifest* m_Manifest;
    std::string m_Clip;
    std::string m_Group;
    float m_Volume = 1.f;
    float m_Pitch = 1.f;
    float m_SpatialBlend = 0.f;
    float m_MaxDistance = 500.f;
    float m_Time = 0.f;
    bool m_Loop = false;
    bool m_Mute = false;
    State m_State = State::Stopped;
    int m_PlayCount = 0;
};

// The mixer's exposed parameters, in decibels: one per sound group, named after the group.
class Mixer {
public:
    void AddParam(std::string name, float db = 0.f) { m_Params.insert_or_assign(std::move(name), db); }
    // False (and a warning) for a parameter the mixer does not expose.
    bool SetParam(std::string_view name, float db);
    bool GetParam(std::string_view name, float& db) const;
    bool HasParam(std::string_view name) const { return m_Params.find(name) != m_Params.end(); }

private:
    std::map<std::string, float, std::less<>> m_Params;
};

} // namespace engine
