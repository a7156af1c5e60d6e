#pragma once
// The inside of the tween manager: the nodes behind the handles and the timeline that moves them.
// Only the tween layer's own sources include this.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Ease.h"
#include "tween/TweenManager.h"
#include "tween/TweenTypes.h"

namespace tween::detail {

struct Item {
    bool isCall = false;
    uint32_t child = 0; // slot of the nested tween
    std::function<void()> call;
    double at = 0.0;
    bool fired = false;
};

struct Node {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool isSequence = false;
    uint32_t parent = 0; // slot of the owning sequence; 0 at the top level
    int64_t createdAt = 0;

    // Settings
    engine::Ease ease = engine::kDefaultEase;
    double delay = 0.0;
    double duration = 0.0; // one loop
    int loops = 1;         // -1: for ever
    LoopMode mode = LoopMode::Restart;
    tween::Clock clock = tween::Clock::Scaled;
    StepKind step = StepKind::Frame;
    TargetKey target;
    std::string tag;
    bool keep = false;
    bool relative = false;

    std::function<void()> onStart, onStep, onLoop, onComplete, onKill;

    std::unique_ptr<ValueTrack> track;
    std::vector<Item> items;
    double lastPlacedAt = 0.0;

    // State
    bool killed = false;
    bool playing = true;
    bool started = false;  // OnStart ran
    bool captured = false; // start values read
    bool complete = false;
    double pos = 0.0; // seconds since the tween began, delay included
    int completedLoops = 0;
    double seqLocal = 0.0; // sequences: the local time children were last driven to
};

struct Core {
    std::vector<std::unique_ptr<Node>> slots{1}; // slot 0 is never used
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> roots; // top-level nodes in creation order
    std::vector<uint32_t> toFree;
    int depth = 0;  // operations under way that may run callbacks
    int silent = 0; // callbacks are suppressed while > 0 (Seek, Rewind)
    int64_t counter = 0;
    std::function<bool(int64_t&)> frameSource;

    Node* Find(uint32_t slot, uint32_t generation) const;
    Node* At(uint32_t slot) const { return slot < slots.size() ? slots[slot].get() : nullptr; }
    Node& NewNode();
    int64_t Stamp() const;

    void Advance(StepKind step, float scaledDt, float unscaledDt);
    void GotoForward(Node& n, double newPos);
    void ApplyLoopTime(Node& n, int loopIndex, double t);
    void DriveSequence(Node& seq, double to);
    void ResetChildren(Node& seq);
    void MarkComplete(Node& n);
    void Fire(Node& n, const std::function<void()>& fn, const char* unit);

    // Control
    void Complete(Node& n);
    void Kill(Node& n, bool complete);
    void KillSilently(Node& n);
    void Seek(Node& n, double seconds);
    void Rewind(Node& n);
    double FullDuration(const Node& n) const;
    bool TargetGone(const Node& n) const;

    void Enter() { ++depth; }
    void Leave();
};

// Holds the core busy for a scope: nodes killed meanwhile are freed when the outermost scope ends.
struct Busy {
    explicit Busy(Core& c) : core(c) { core.Enter(); }
    ~Busy() { core.Leave(); }
    Core& core;
};

} // namespace tween::detail
