/*
 * Carries out what a tween handle is asked to do by turning its slot and generation into a live
 * node afresh on every call. Settings write straight into that node, while control calls first
 * check that no sequence owns it. Restarting, rewinding, completing, killing and seeking are then
 * left to Core, which moves the time. When no live node is found, settings return the handle
 * unchanged, control calls do nothing and queries answer false or 0.
 */
#include "tween/Tween.h"

#include "engine/core/Log.h"
#include "tween/TweenCore.h"

namespace tween {

using detail::Busy;
using detail::Node;

// The node is owned by the core, so the returned pointer may be used only while the caller's
// `hold` is in scope. A default-made handle has no core to lock and yields null.
detail::Node* Tween::Resolve(std::shared_ptr<detail::Core>& hold) const {
    hold = m_Core.lock();
    return hold ? hold->Find(m_Slot, m_Generation) : nullptr;
}

// The body may use `n` and `core`. It is a single macro argument, so a comma outside parentheses
// would split it.
#define TWEEN_SETTING(body)                                                                                  \
    std::shared_ptr<detail::Core> core;                                                                      \
    if (Node* n = Resolve(core)) {                                                                           \
        body;                                                                                                \
    }                                                                                                        \
    return *this

Tween& Tween::Ease(engine::Ease ease) {
    TWEEN_SETTING(n->ease = ease);
}
Tween& Tween::Delay(float seconds) {
    // Zero, negative and NaN delays all fail the comparison and become 0.
    TWEEN_SETTING(n->delay = seconds > 0.f ? seconds : 0.0);
}
Tween& Tween::Loops(int count, LoopMode mode) {
    // -5 becomes -1 (endless), 0 becomes 1, 3 stays 3.
    TWEEN_SETTING(n->loops = count < 0 ? -1 : (count < 1 ? 1 : count); n->mode = mode);
}
Tween& Tween::Clock(tween::Clock clock) {
    TWEEN_SETTING(n->clock = clock);
}
Tween& Tween::Step(StepKind step) {
    TWEEN_SETTING(n->step = step);
}
Tween& Tween::Target(TargetKey key) {
    TWEEN_SETTING(n->target = key);
}
Tween& Tween::Tag(std::string tag) {
    TWEEN_SETTING(n->tag = std::move(tag));
}
Tween& Tween::KeepAfterComplete(bool keep) {
    TWEEN_SETTING(n->keep = keep);
}
Tween& Tween::Relative(bool relative) {
    TWEEN_SETTING(n->relative = relative);
}
Tween& Tween::OnStart(std::function<void()> fn) {
    TWEEN_SETTING(n->onStart = std::move(fn));
}
Tween& Tween::OnStep(std::function<void()> fn) {
    TWEEN_SETTING(n->onStep = std::move(fn));
}
Tween& Tween::OnLoop(std::function<void()> fn) {
    TWEEN_SETTING(n->onLoop = std::move(fn));
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    TWEEN_SETTING(n->onComplete = std::move(fn));
}
Tween& Tween::OnKill(std::function<void()> fn) {
    TWEEN_SETTING(n->onKill = std::move(fn));
}

#undef TWEEN_SETTING

namespace {
// Tweens inside a sequence run on the sequence's clock only.
bool Controllable(const Node& n, const char* what) {
    if (n.parent == 0) return true;
    engine::Logger::Write(engine::LogLevel::Warning,
                          std::string("tween: ") + what + " ignored on a tween that belongs to a sequence");
    return false;
}
} // namespace

void Tween::Play() {
    std::shared_ptr<detail::Core> core;
    // Only lifts a pause. A kept tween that has completed stays put, because Advance skips
    // complete nodes; Restart clears that state.
    if (Node* n = Resolve(core); n && Controllable(*n, "Play")) n->playing = true;
}

void Tween::Pause() {
    std::shared_ptr<detail::Core> core;
    if (Node* n = Resolve(core); n && Controllable(*n, "Pause")) n->playing = false;
}

void Tween::Restart() {
    std::shared_ptr<detail::Core> core;
    if (Node* n = Resolve(core); n && Controllable(*n, "Restart")) {
        // Rewind opens a busy scope of its own. Without this outer one, a node killed by a setter
        // during the rewind would be freed before `playing` is written below.
        Busy busy(*core);
        core->Rewind(*n);
        // Must follow Rewind, which leaves the node paused.
        n->playing = true;
    }
}

void Tween::Rewind() {
    std::shared_ptr<detail::Core> core;
    if (Node* n = Resolve(core); n && Controllable(*n, "Rewind")) core->Rewind(*n);
}

void Tween::Complete() {
    std::shared_ptr<detail::Core> core;
    if (Node* n = Resolve(core); n && Controllable(*n, "Complete")) core->Complete(*n);
}

void Tween::Kill(bool complete) {
    std::shared_ptr<detail::Core> core;
    if (Node* n = Resolve(core); n && Controllable(*n, "Kill")) core->Kill(*n, complete);
}

void Tween::Seek(float seconds) {
    std::shared_ptr<detail::Core> core;
    if (Node* n = Resolve(core); n && Controllable(*n, "Seek")) core->Seek(*n, seconds);
}

bool Tween::IsActive() const {
    std::shared_ptr<detail::Core> core;
    return Resolve(core) != nullptr;
}

bool Tween::IsPlaying() const {
    std::shared_ptr<detail::Core> core;
    Node* n = Resolve(core);
    // Also true while the delay is still running.
    return n && n->playing && !n->complete;
}

bool Tween::IsComplete() const {
    std::shared_ptr<detail::Core> core;
    Node* n = Resolve(core);
    return n && n->complete;
}

float Tween::Elapsed() const {
    std::shared_ptr<detail::Core> core;
    Node* n = Resolve(core);
    if (!n) return 0.f;
    // `pos` includes the delay: with a delay of 0.5, pos 2 reads 1.5 and pos 0.3 reads 0.
    double e = n->pos - n->delay;
    return e > 0 ? float(e) : 0.f;
}

float Tween::Duration(bool includeLoops) const {
    std::shared_ptr<detail::Core> core;
    Node* n = Resolve(core);
    if (!n) return 0.f;
    if (!includeLoops) return float(n->duration);
    // The delay is not counted: 3 loops of 2 seconds give 6.
    return n->loops < 0 ? -1.f : float(n->duration * n->loops);
}

} // namespace tween
