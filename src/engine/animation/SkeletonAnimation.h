#pragma once
// The skeletal animation of an animated model, as a recorder: the mix times set between pairs of
// animations, and per track the animation playing and the ones queued after it. Nothing is posed; the
// names are what the callers (and tests) read back. Every call is also kept in order in Calls().
// A model carries the animations its descriptor names; an animation it lacks neither plays nor
// queues (the call is refused with a warning naming it), as a skeleton runtime refuses one.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SkeletonAnimation {
public:
    struct Entry {
        std::string name;
        bool loop = false;
        float delay = 0; // queued entries: seconds after the one before ends
    };

    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::vector<std::string> animations) : m_Animations(std::move(animations)) {}

    // The animations the model carries, in the descriptor's order.
    const std::vector<std::string>& Animations() const { return m_Animations; }
    bool HasAnimation(const std::string& name) const;

    // The blend time when `to` follows `from` (0 unless set).
    void SetMix(const std::string& from, const std::string& to, float seconds);
    float MixTime(const std::string& from, const std::string& to) const;

    // Plays `name` on the track at once, dropping whatever was playing or queued there. False, and
    // the track left as it was, when the model lacks the animation.
    bool SetAnimation(int track, const std::string& name, bool loop);
    // Queues `name` after the track's last entry (plays it at once on an empty track); false when the
    // model lacks it.
    bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Stops the track and drops its queue.
    void ClearTrack(int track);
    void ClearTracks();

    // The animation playing on the track ("" when none), whether it loops, and the names queued after it.
    std::string Current(int track) const;
    bool CurrentLoops(int track) const;
    std::vector<std::string> Queued(int track) const;
    // "SetAnimation 0 Idle loop", "AddAnimation 0 Idle loop", "ClearTrack 0", "SetMix Show Idle 0.2".
    const std::vector<std::string>& Calls() const { return m_Calls; }

private:
    bool Refuses(const std::string& call, const std::string& name) const;

    std::vector<std::string> m_Animations;
    std::map<std::pair<std::string, std::string>, float> m_Mix;
    std::map<int, std::vector<Entry>> m_Tracks; // [0] plays, the rest wait
    std::vector<std::string> m_Calls;
};

} // namespace engine
