#pragma once
// What the game asks of one GPU-instanced animation (an enemy body drawn from baked clips): play a clip
// at once or cross-faded, pause, resume, stop, the play speed, the current frame, and the frames and
// frame rate of the current or a named clip.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct InstancedClipInfo {
    std::string name;
    int totalFrames = 0;
    int fps = 0;
};

class IInstancedAnimation {
public:
    virtual ~IInstancedAnimation() = default;
    virtual void Play(std::string_view name) = 0;
    virtual void CrossFade(std::string_view name, float seconds) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPaused() const = 0;
    virtual void Stop() = 0;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual float CurrentFrame() const = 0;
    // The clip playing, or nothing.
    virtual std::optional<InstancedClipInfo> CurrentClip() const = 0;
    // The clip of that name, or nothing.
    virtual std::optional<InstancedClipInfo> FindClip(std::string_view name) const = 0;
};

} // namespace engine
