/*
 * Stores tweens as nodes in numbered slots and moves them through time. Each engine phase calls
 * Advance, which walks a copy of the top-level list and hands every due node its new position
 * through GotoForward. That splits the position into finished loops and a time within the current
 * one, and ApplyLoopTime then writes the value or drives a sequence's children, which come back
 * through GotoForward. Callbacks may kill tweens at any point, so a kill only marks the node and
 * queues its slot; the memory goes when the outermost Busy scope ends. Seek and Rewind raise
 * `silent` so that values are written without callbacks.
 */
#include "tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "tween/TweenCore.h"

namespace tween {

namespace detail {

namespace {
// Step sums are floats added up in doubles; a run that is this close to its end has reached it.
constexpr double kEps = 1e-6;
} // namespace

// A kill raises the slot's generation at once, so old handles stop matching even while the node
// still waits to be freed, and later when another node has taken the slot.
Node* Core::Find(uint32_t slot, uint32_t generation) const {
    if (slot == 0 || slot >= slots.size() || generations[slot] != generation) return nullptr;
    Node* n = slots[slot].get();
    return n && !n->killed ? n : nullptr;
}

// `slots` and `generations` share an index and must grow together. Nodes sit behind unique_ptr, so
// a Node& stays valid when a callback makes a tween and the vector reallocates.
Node& Core::NewNode() {
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = uint32_t(slots.size());
        slots.emplace_back();
        generations.push_back(1);
    }
    slots[slot] = std::make_unique<Node>();
    Node& n = *slots[slot];
    n.slot = slot;
    n.generation = generations[slot];
    n.createdAt = Stamp();
    return n;
}

// Must give the same kind of number that Advance compares with: the engine's frame while the
// source answers, otherwise the pass counter.
int64_t Core::Stamp() const {
    int64_t frame = 0;
    if (frameSource && frameSource(frame)) return frame;
    return counter;
}

void Core::Leave() {
    if (--depth > 0) return;
    if (toFree.empty()) return;
    std::vector<uint32_t> freeing;
    // The list is taken first, because destroying a node destroys what its callbacks captured, and
    // a kill made from there adds to `toFree`.
    freeing.swap(toFree);
    for (uint32_t slot : freeing) {
        slots[slot].reset();
        freeSlots.push_back(slot);
    }
    // An old entry left in `roots` would point at whichever node takes the slot next, and that
    // node would be advanced twice in one pass.
    std::erase_if(roots, [this](uint32_t slot) { return !slots[slot]; });
}

// A target that is not a handle cannot be checked and never counts as gone.
bool Core::TargetGone(const Node& n) const {
    return n.target.IsHandle() && engine::RefSlots::Resolve(n.target.slot, n.target.generation) == nullptr;
}

// Delay 0.5 and 3 loops of 2 seconds give 6.5; the same tween made endless gives 2.5.
double Core::FullDuration(const Node& n) const {
    int loops = n.loops < 0 ? 1 : n.loops; // inside a sequence an endless tween counts one loop
    return n.delay + n.duration * loops;
}

// Any call may kill `n`, so callers test `n.killed` afterwards before going on. The node can still
// be read then because they run inside a Busy scope.
void Core::Fire(Node& n, const std::function<void()>& fn, const char* unit) {
    if (!fn || n.killed || silent > 0) return;
    std::function<void()> copy = fn; // the callback may replace itself or kill its tween
    engine::RunGuarded(unit, copy);
}

void Core::Advance(StepKind step, float scaledDt, float unscaledDt) {
    Busy busy(*this);
    int64_t frame = 0;
    if (frameSource && frameSource(frame)) {
    } else {
        // Without a frame source each pass counts itself. A tween made while the counter is 4
        // moves in pass 5; one made by a callback during pass 5 is stamped 5 and waits for pass 6.
        frame = ++counter;
    }
    // Callbacks may add to `roots` while this loop runs. Slots in the copy cannot be reused
    // meanwhile, since nothing is freed until the Busy scope ends.
    std::vector<uint32_t> snapshot = roots;
    for (uint32_t slot : snapshot) {
        Node* n = At(slot);
        if (!n || n->killed || n->parent != 0 || n->step != step) continue;
        if (n->createdAt >= frame) continue; // made during this frame: first advanced next frame
        if (!n->playing || n->complete) continue;
        // Tested before GotoForward, which would run the tween's setter and callbacks.
        if (TargetGone(*n)) {
            KillSilently(*n);
            continue;
        }
        double dt = n->clock == tween::Clock::Scaled ? scaledDt : unscaledDt;
        // GotoForward only ever counts loops upwards, so time must not run back here.
        if (dt < 0) dt = 0;
        GotoForward(*n, n->pos + dt);
        // Finished tweens are removed here and not in MarkComplete, so children of a sequence
        // outlive their own end and can be played again in its next loop.
        if (!n->killed && n->complete && !n->keep) Kill(*n, false);
    }
}

void Core::GotoForward(Node& n, double newPos) {
    if (n.killed || n.complete) return;
    n.pos = newPos;
    if (newPos < n.delay - kEps) return;
    // The start value is read only once the delay is over. Rewind leaves `captured` and `started`
    // set, so a replay uses the first start value and does not run OnStart again.
    if (!n.captured) {
        n.captured = true;
        if (n.track) engine::RunGuarded("tween.Capture", [&] { n.track->Capture(n.relative); });
    }
    if (!n.started) {
        n.started = true;
        Fire(n, n.onStart, "tween.OnStart");
        if (n.killed) return;
    }
    double local = std::max(0.0, newPos - n.delay);
    double d = n.duration;
    int loops = n.loops;
    if (d <= kEps) {
        // Nothing to run through: every loop ends at once.
        int last = loops < 0 ? 0 : std::max(0, loops - 1);
        n.completedLoops = loops < 0 ? 1 : loops;
        // The last index matters for a yoyo: with 2 loops it is 1, a backward loop, so the start
        // value is written.
        ApplyLoopTime(n, last, d);
        if (n.killed) return;
        Fire(n, n.onStep, "tween.OnStep");
        if (n.killed) return;
        Fire(n, n.onLoop, "tween.OnLoop");
        if (n.killed) return;
        MarkComplete(n);
        return;
    }
    // The tolerance lets a local time of 1.9999995 count as one finished loop of 2 seconds.
    double reached = std::floor((local + kEps) / d);
    // Converting a double beyond int's range is undefined, so the count is capped first.
    if (reached > double(std::numeric_limits<int>::max() / 2))
        reached = double(std::numeric_limits<int>::max() / 2);
    int target = int(reached);
    if (loops >= 0) target = std::min(target, loops);
    // Loops end one at a time, so a long step that covers several still writes each end value and
    // runs OnLoop for each.
    while (n.completedLoops < target) {
        ApplyLoopTime(n, n.completedLoops, d);
        if (n.killed) return;
        ++n.completedLoops;
        if (loops >= 0 && n.completedLoops >= loops) {
            Fire(n, n.onStep, "tween.OnStep");
            if (n.killed) return;
            Fire(n, n.onLoop, "tween.OnLoop");
            if (n.killed) return;
            MarkComplete(n);
            return;
        }
        Fire(n, n.onLoop, "tween.OnLoop");
        if (n.killed) return;
        // A track from 0 to 10 now goes from 10 to 20. This comes after the finished loop was
        // applied and before the next one is.
        if (n.mode == LoopMode::Incremental && n.track) n.track->Shift();
        // Complete children and fired calls are skipped by DriveSequence, so a new forward loop
        // needs them cleared. A yoyo turns round from where its children stand and needs their
        // state.
        if (n.isSequence && n.mode != LoopMode::Yoyo) ResetChildren(n);
    }
    // The tolerance above can end a loop slightly early, which makes this difference a tiny
    // negative number.
    double t = std::clamp(local - n.completedLoops * d, 0.0, d);
    ApplyLoopTime(n, n.completedLoops, t);
    if (n.killed) return;
    Fire(n, n.onStep, "tween.OnStep");
}

// A yoyo mirrors the time in odd loops: duration 2, loop 1, t 0.5 is applied as 1.5. The ease then
// sees progress 0.75, so the way back retraces the same curve.
void Core::ApplyLoopTime(Node& n, int loopIndex, double t) {
    bool backwards = n.mode == LoopMode::Yoyo && (loopIndex % 2) == 1;
    double d = n.duration;
    double tt = backwards ? d - t : t;
    if (n.track) {
        float progress = d <= kEps ? (backwards ? 0.f : 1.f) : float(tt / d);
        float eased = engine::Evaluate(n.ease, progress);
        engine::RunGuarded("tween.Apply", [&] { n.track->Apply(eased); });
    } else if (n.isSequence) {
        DriveSequence(n, tt);
    }
}

void Core::DriveSequence(Node& seq, double to) {
    double from = seq.seqLocal;
    // Equal times count as forward, so a drive from 0 to 0 still runs calls placed at 0.
    if (to + kEps >= from) {
        // Forward: stop at every start and end of an item on the way, so what happens earlier
        // runs first; at one moment, items run in the order they were added.
        std::vector<double> stops;
        // With tweens over 0 to 1 and 1 to 2 and a call at 1.5, a drive from 0 to 3 stops at 0, 1,
        // 1.5, 2 and 3.
        for (const Item& it : seq.items) {
            auto consider = [&](double t) {
                if (t > from + kEps && t < to - kEps) stops.push_back(t);
            };
            consider(it.at);
            if (!it.isCall)
                if (Node* c = At(it.child)) consider(it.at + FullDuration(*c));
        }
        std::sort(stops.begin(), stops.end());
        // The first stop is where the drive begins, so items placed exactly there run first.
        stops.insert(stops.begin(), from);
        stops.push_back(to);
        // Items are reached by index and only up to this count, so one added at the end by a
        // callback waits for a later drive.
        size_t count = seq.items.size();
        for (double b : stops) {
            for (size_t i = 0; i < count; ++i) {
                Item& it = seq.items[i];
                if (it.isCall) {
                    if (!it.fired && it.at <= b + kEps) {
                        // Set before the call runs, so a drive started from inside it cannot run
                        // it a second time.
                        it.fired = true;
                        Fire(seq, it.call, "tween.SequenceCall");
                        if (seq.killed) return;
                    }
                    continue;
                }
                Node* c = At(it.child);
                if (!c || c->killed || c->complete || b + kEps < it.at) continue;
                if (TargetGone(*c)) {
                    KillSilently(*c);
                    continue;
                }
                // A child placed at 1 that lasts 2 seconds gets position 2, not 4, at stop 5.
                double childPos = std::min(b - it.at, FullDuration(*c));
                // Otherwise OnStep would run again at every stop. A child that has not started
                // goes on even at position 0, so its start value is read at its own start time.
                if (c->started && childPos <= c->pos) continue; // no time passed for it at this stop
                GotoForward(*c, childPos);
                if (seq.killed) return;
            }
            seq.seqLocal = b;
        }
        return;
    }
    // Backward (a yoyo sequence, a rewind): values only, latest items first.
    for (size_t i = seq.items.size(); i-- > 0;) {
        Item& it = seq.items[i];
        if (it.isCall) {
            // Going back from 2 to 1 arms a call at 1.5 again; going back to exactly 1.5 does not.
            if (it.at > to + kEps) it.fired = false;
            continue;
        }
        Node* c = At(it.child);
        // A child whose start value was never read has written nothing that needs undoing.
        if (!c || c->killed || !c->captured) continue;
        double full = FullDuration(*c);
        double childPos = std::clamp(to - it.at, 0.0, full);
        c->complete = false;
        c->pos = childPos;
        double local = std::max(0.0, childPos - c->delay);
        int loops = c->loops < 0 ? 1 : c->loops;
        // At the very end of 2 loops of 2 seconds, the division gives 2. The cap keeps loop 1, at
        // time 2, instead of the start of a third loop.
        int loop = c->duration <= kEps ? 0 : std::min(loops - 1, int(std::floor(local / c->duration)));
        loop = std::max(0, loop);
        c->completedLoops = loop;
        // A child that is itself a sequence is driven from here and could run calls. A counter,
        // unlike a flag, lets such scopes nest.
        silent++;
        ApplyLoopTime(*c, loop, std::clamp(local - loop * c->duration, 0.0, c->duration));
        silent--;
    }
    seq.seqLocal = to;
}

// Clears bookkeeping only and writes no values. Captured start values are kept, so every loop
// starts from the same ones.
void Core::ResetChildren(Node& seq) {
    seq.seqLocal = 0.0;
    for (Item& it : seq.items) {
        it.fired = false;
        if (it.isCall) continue;
        if (Node* c = At(it.child)) {
            c->pos = 0.0;
            c->completedLoops = 0;
            c->complete = false;
            if (c->isSequence) ResetChildren(*c);
        }
    }
}

// The flag is set before the callback, so a Restart made inside it clears the flag again and
// Advance does not remove the tween.
void Core::MarkComplete(Node& n) {
    n.complete = true;
    Fire(n, n.onComplete, "tween.OnComplete");
}

void Core::Complete(Node& n) {
    if (n.killed || n.complete) return;
    Busy busy(*this);
    if (n.loops < 0) {
        // An endless tween ends where its current loop ends.
        double loopEnd = n.delay + n.duration * (n.completedLoops + 1);
        // `loops` is made finite for this one call so that GotoForward reaches its completing
        // branch. With 2 loops done, delay 0.5 and duration 1.5, the end is at 5 and `loops` reads
        // 3 meanwhile.
        int saved = n.loops;
        n.loops = n.completedLoops + 1;
        GotoForward(n, loopEnd);
        if (!n.killed) n.loops = saved;
    } else {
        GotoForward(n, n.delay + n.duration * n.loops);
    }
    if (!n.killed && !n.complete) MarkComplete(n);
    // A child stays with its sequence, which goes on to use it.
    if (!n.killed && n.parent == 0 && !n.keep) Kill(n, false);
}

void Core::Kill(Node& n, bool complete) {
    if (n.killed) return;
    Busy busy(*this);
    if (complete && !n.complete) {
        bool keep = n.keep;
        n.keep = true; // complete first, then remove here
        Complete(n);
        n.keep = keep;
        // A completion callback may have killed the tween itself, and that kill already handled
        // OnKill.
        if (n.killed) return;
    }
    // Moved out and run directly below, because Fire refuses a node that is already marked killed.
    std::function<void()> onKill = std::move(n.onKill);
    KillSilently(n);
    if (onKill && silent == 0) engine::RunGuarded("tween.OnKill", onKill);
}

// Children are killed along with their sequence, and their OnKill does not run either.
void Core::KillSilently(Node& n) {
    if (n.killed) return;
    n.killed = true;
    ++generations[n.slot];
    toFree.push_back(n.slot);
    for (Item& it : n.items)
        if (!it.isCall)
            if (Node* c = At(it.child)) KillSilently(*c);
    if (depth == 0) {
        Enter();
        Leave();
    }
}

// `seconds` counts from the end of the delay. With 3 loops of 2 seconds, 5 lands in loop 2 at time
// 1, and 10 is held at the end of loop 2. Reaching the end here does not complete the tween: the
// next advance does, with its callbacks.
void Core::Seek(Node& n, double seconds) {
    Busy busy(*this);
    double local = std::max(0.0, seconds);
    if (!n.captured) {
        n.captured = true;
        if (n.track) engine::RunGuarded("tween.Capture", [&] { n.track->Capture(n.relative); });
    }
    double d = n.duration;
    int loops = n.loops;
    int loop = 0;
    if (d > kEps) {
        loop = int(std::floor(local / d));
        if (loops >= 0) loop = std::min(loop, loops - 1);
        loop = std::max(0, loop);
    }
    double t = std::clamp(local - loop * d, 0.0, d);
    if (n.isSequence && t < n.seqLocal) ResetChildren(n);
    n.completedLoops = loop;
    // Lets a kept tween that had finished play on from the new position.
    n.complete = false;
    n.pos = n.delay + loop * d + t;
    silent++;
    ApplyLoopTime(n, loop, t);
    silent--;
}

void Core::Rewind(Node& n) {
    Busy busy(*this);
    // Before the start value is read nothing has been written, so there is no value to restore.
    if (n.captured) {
        silent++;
        if (n.isSequence) {
            // The drive must come before the reset: ResetChildren sets `seqLocal` to 0, after
            // which the drive would count as forward and not restore the children.
            DriveSequence(n, 0.0);
            ResetChildren(n);
        } else {
            ApplyLoopTime(n, 0, 0.0);
        }
        silent--;
    }
    n.pos = 0.0;
    n.completedLoops = 0;
    n.complete = false;
    n.playing = false;
}

} // namespace detail

namespace {
// Each manager remembers the one before it and hands this pointer back when destroyed, which
// relies on their lifetimes being nested.
TweenManager* g_CurrentManager = nullptr;
}

TweenManager::TweenManager() : m_Core(std::make_shared<detail::Core>()), m_Previous(g_CurrentManager) {
    g_CurrentManager = this;
}

TweenManager::~TweenManager() {
    if (g_CurrentManager == this) g_CurrentManager = m_Previous;
}

TweenManager* TweenManager::Current() {
    return g_CurrentManager;
}

void TweenManager::Attach(engine::Engine& engine) {
    // The handlers hold the core weakly, so they do not keep it alive and do nothing once the
    // manager is gone.
    std::weak_ptr<detail::Core> weak = m_Core;
    engine::Engine* e = &engine;
    // Creation stamps follow the engine's frame count while that engine is alive.
    m_Core->frameSource = [e](int64_t& frame) {
        // The pointer is compared before it is used, since the manager may outlive the engine.
        // Stamps then fall back to the counter.
        if (engine::Engine::Current() != e) return false;
        frame = e->Frames().FrameCount();
        return true;
    };
    engine::FrameDriver& frames = engine.Frames();
    frames.AddPhaseHandler(engine::Phase::Tweens, "Tweens", [weak, e] {
        if (auto core = weak.lock()) {
            const auto& t = e->Frames().Time();
            core->Advance(StepKind::Frame, t.deltaTime, t.unscaledDeltaTime);
        }
    });
    frames.AddPhaseHandler(engine::Phase::Physics, "Tweens.Physics", [weak, e] {
        if (auto core = weak.lock()) {
            float step = e->Frames().Config().physicsStep;
            // Both steps are the same here, so the clock setting makes no difference to physics
            // tweens.
            core->Advance(StepKind::Physics, step, step);
        }
    });
    frames.AddPhaseHandler(engine::Phase::Late, "Tweens.Late", [weak, e] {
        if (auto core = weak.lock()) {
            const auto& t = e->Frames().Time();
            core->Advance(StepKind::Late, t.deltaTime, t.unscaledDeltaTime);
        }
    });
}

void TweenManager::Advance(StepKind step, float scaledDt, float unscaledDt) {
    m_Core->Advance(step, scaledDt, unscaledDt);
}

Tween TweenManager::MakeTweener(std::unique_ptr<detail::ValueTrack> track, float duration) {
    detail::Node& n = m_Core->NewNode();
    n.track = std::move(track);
    // Zero, negative and NaN durations become 0, which completes at the first advance.
    n.duration = duration > 0.f ? duration : 0.0;
    m_Core->roots.push_back(n.slot);
    return Tween(m_Core, n.slot, n.generation);
}

namespace detail {

// Relative points are all offsets from the start, not from one another: start 1 with points 2 and
// 5 gives 3 and 6.
void PathTrack::Capture(bool relative) {
    start = get();
    if (relative)
        for (engine::Vector3& p : points)
            p = start + p;
}

// `legEnds` must not be empty, which Path ensures. With legs of 1 and 3 seconds it holds 1 and 4,
// so e 0.5 is time 2: leg 1, a third of the way along.
void PathTrack::Apply(float e) {
    const float total = legEnds.back();
    const float t = e * total;
    // The leg that holds t; times before the start or after the end stay on the first or last leg, so
    // an overshooting ease runs on along it.
    size_t leg = 0;
    while (leg + 1 < legEnds.size() && t > legEnds[leg])
        ++leg;
    const engine::Vector3 from = leg == 0 ? start : points[leg - 1];
    const float legStart = leg == 0 ? 0.f : legEnds[leg - 1];
    const float legLength = legEnds[leg] - legStart;
    // A leg of no duration is reached at once.
    const float u = legLength > 0.f ? (t - legStart) / legLength : (t >= legStart ? 1.f : 0.f);
    set(engine::Vector3::LerpUnclamped(from, points[leg], u));
}

// The whole path moves on by its net change: start 0 with points 2 and 5 becomes start 5 with
// points 7 and 10.
void PathTrack::Shift() {
    const engine::Vector3 change = points.back() - start;
    start = points.back();
    for (engine::Vector3& p : points)
        p = p + change;
}

} // namespace detail

Tween TweenManager::Path(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                         std::vector<engine::Vector3> points, const std::vector<float>& legDurations) {
    if (points.empty() || points.size() != legDurations.size()) {
        engine::Logger::Write(engine::LogLevel::Error, "tween: a path needs one duration per point (got " +
                                                           std::to_string(points.size()) + " points and " +
                                                           std::to_string(legDurations.size()) +
                                                           " durations); the tween was not made");
        // Settings chained onto this empty handle do nothing, so callers need no check of their
        // own.
        return {};
    }
    auto track = std::make_unique<detail::PathTrack>();
    track->get = std::move(getter);
    track->set = std::move(setter);
    track->points = std::move(points);
    float total = 0.f;
    for (float d : legDurations) {
        // Legs of 2, -1 and 3 seconds give ends at 2, 2 and 5; the ends never decrease, which the
        // leg search in Apply relies on.
        total += d > 0.f ? d : 0.f;
        track->legEnds.push_back(total);
    }
    Tween tw = MakeTweener(std::move(track), total);
    // Replaces the node's default ease; the caller can still set another on the returned handle.
    tw.Ease(engine::Ease::Linear);
    return tw;
}

Sequence TweenManager::NewSequence() {
    detail::Node& n = m_Core->NewNode();
    // A sequence has no track, and this flag is what sends ApplyLoopTime on to DriveSequence.
    n.isSequence = true;
    n.ease = engine::Ease::Linear;
    m_Core->roots.push_back(n.slot);
    return Sequence(m_Core, n.slot, n.generation);
}

namespace {
// Tests only nodes listed in `roots`. The copy means tweens made by completion callbacks during
// the loop are not killed.
template <class Pred> int KillWhere(detail::Core& core, bool complete, Pred pred) {
    detail::Busy busy(core);
    int count = 0;
    std::vector<uint32_t> snapshot = core.roots;
    for (uint32_t slot : snapshot) {
        detail::Node* n = core.At(slot);
        // An earlier kill's callback may have killed this one already; it is then not counted.
        if (!n || n->killed || !pred(*n)) continue;
        core.Kill(*n, complete);
        ++count;
    }
    return count;
}
} // namespace

int TweenManager::KillTweensOf(TargetKey target, bool complete) {
    if (target.Empty()) return 0;
    return KillWhere(*m_Core, complete, [&](const detail::Node& n) { return n.target == target; });
}

int TweenManager::KillTag(const std::string& tag, bool complete) {
    // Untagged tweens hold an empty tag, so an empty argument would otherwise match them all.
    return KillWhere(*m_Core, complete, [&](const detail::Node& n) { return !tag.empty() && n.tag == tag; });
}

int TweenManager::KillAll(bool complete) {
    return KillWhere(*m_Core, complete, [](const detail::Node&) { return true; });
}

bool TweenManager::IsTweening(TargetKey target) const {
    if (target.Empty()) return false;
    // Goes through all slots, not just `roots`, so tweens nested in a sequence count too, as do
    // paused and delayed ones.
    for (const auto& slot : m_Core->slots)
        if (slot && !slot->killed && !slot->complete && slot->target == target) return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    // Killed nodes stay listed until the outermost Busy scope ends, hence the test. Kept tweens
    // that have completed are counted.
    for (uint32_t slot : m_Core->roots)
        if (detail::Node* n = m_Core->At(slot); n && !n->killed) ++count;
    return count;
}

} // namespace tween
