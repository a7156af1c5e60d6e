/*
 * Drives coroutines, timed method calls and delayed task resumes for a World, one frame at a time.
 * Start wraps a coroutine in a RoutineEntry and runs it to its first suspension; awaiting code
 * records what it waits for through BeginWait or AwaitChild, and the passes ask Due before calling
 * Resume again. Destroy marks an entry finished and frees its coroutine but leaves the entry in
 * m_Entries, which the passes walk by index; Compact erases it later. Frame numbers, phases and
 * time steps come from the engine's FrameDriver.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Sums of float steps land a hair under round totals; this keeps WaitSeconds{1} at 60 frames.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

// ---------------------------------------------------------------- awaitable glue

void detail::BeginWait(RoutineEntry* entry, WaitKind kind, float seconds, std::function<bool()> pred) {
    entry->scheduler->BeginWait(*entry, kind, seconds, std::move(pred));
}

bool RoutineHandle::AwaitChild(RoutineEntry* parent, uint64_t childId) {
    return parent->scheduler->AwaitChild(*parent, childId);
}

bool Routine::await_suspend(Handle parent) {
    RoutineEntry* entry = parent.promise().entry;
    return entry->scheduler->StartChild(*entry, std::move(*this));
}

// ---------------------------------------------------------------- scheduler

RoutineScheduler::RoutineScheduler(World& world) : m_World(world) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_Entries)
        if (!e->finished && e->handle) e->handle.destroy();
    for (auto& d : m_Delays)
        if (d.handle) d.handle.destroy();
}

RoutineEntry* RoutineScheduler::FindEntry(uint64_t id) const {
    auto it = m_ById.find(id);
    return it == m_ById.end() ? nullptr : it->second;
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
    if (!routine.Valid()) return {};
    if (host.IsDestroyed() || !host.GetGameObject().ActiveInTree()) {
        Logger::Write(LogLevel::Error, "StartRoutine: " + host.ClassName() + " on '" +
                                           host.GetTransform().Path() +
                                           "' is inactive; the routine was not started");
        return {};
    }
    auto owned = std::make_unique<RoutineEntry>();
    RoutineEntry& entry = *owned;
    entry.id = m_NextId++;
    entry.handle = routine.Release();
    entry.host = &host;
    entry.scheduler = this;
    entry.handle.promise().entry = &entry;
    ++host.m_RoutineCount;
    m_ById[entry.id] = &entry;
    m_Entries.push_back(std::move(owned));
    const uint64_t id = entry.id;
    // The body runs right here up to its first wait, so the returned handle may already belong to
    // an ended routine, for which IsRunning gives false.
    Resume(entry);
    return {id};
}

// The old wait is cleared before the body runs, because the body sets its next one through
// BeginWait or AwaitChild and clearing afterwards would wipe it. While running is true, Stop and
// StopAll only set stopped, since destroying a coroutine that is not suspended is undefined
// behaviour.
void RoutineScheduler::Resume(RoutineEntry& entry) {
    entry.running = true;
    entry.wait = detail::WaitKind::None;
    entry.pred = nullptr;
    entry.handle.resume();
    entry.running = false;
    AfterResume(entry);
}

// done() is tested before stopped, so a routine that was stopped but still ran to its end goes
// through Finish, which reports its exception and wakes its parent. Destroy alone does neither.
void RoutineScheduler::AfterResume(RoutineEntry& entry) {
    if (entry.finished) return;
    if (entry.handle.done())
        Finish(entry);
    else if (entry.stopped)
        Destroy(entry);
}

// The error is copied out first because Destroy frees the promise that holds it. Nested routines
// unwind by recursion: when a grandchild ends, resuming the child may finish it too, and that
// inner Finish then resumes the parent within the same call.
void RoutineScheduler::Finish(RoutineEntry& entry) {
    std::exception_ptr error = entry.handle.promise().error;
    RoutineEntry* waiter = entry.waiter;
    const uint64_t id = entry.id;
    std::string unit;
    if (error) unit = entry.host->ClassName() + ".Routine";
    Destroy(entry);
    if (error) ReportUnitException(unit, error);
    // The parent resumes in the same pass in which its child ends.
    if (waiter && !waiter->finished && !waiter->running && waiter->wait == detail::WaitKind::Child &&
        waiter->childId == id) {
        if (waiter->stopped)
            Destroy(*waiter);
        else
            Resume(*waiter);
    }
}

// The entry is marked finished and its id erased before the coroutine is freed, because
// destructors of the routine's locals may call back into Stop or StopAll, which then find nothing
// left to destroy. A waiting parent is not resumed here; it notices the missing child through Due
// in phase 4.
void RoutineScheduler::Destroy(RoutineEntry& entry) {
    if (entry.finished) return;
    entry.finished = true;
    // Clears the back pointer so that the child, which carries on by itself, does not resume a
    // parent that is gone. The comparison leaves the pointer alone if another routine has since
    // become the child's waiter.
    if (entry.wait == detail::WaitKind::Child)
        if (RoutineEntry* child = FindEntry(entry.childId))
            if (child->waiter == &entry) child->waiter = nullptr;
    --entry.host->m_RoutineCount;
    m_ById.erase(entry.id);
    m_Dirty = true;
    auto h = std::exchange(entry.handle, {});
    entry.pred = nullptr;
    if (h) h.destroy(); // runs the destructors of the routine's locals
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineEntry* e = FindEntry(handle.id);
    if (!e) return;
    if (e->running)
        e->stopped = true; // destroyed at its next suspension
    else
        Destroy(*e);
}

void RoutineScheduler::StopAll(Behaviour& host) {
    for (size_t i = 0; i < m_Entries.size() && host.m_RoutineCount > 0; ++i) {
        RoutineEntry& e = *m_Entries[i];
        if (e.finished || e.host != &host) continue;
        if (e.running)
            e.stopped = true;
        else
            Destroy(e);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return FindEntry(handle.id) != nullptr;
}

int RoutineScheduler::Count() const {
    return static_cast<int>(m_ById.size());
}

// Stamps the frame, phase and step count at which the wait begins, for Due to compare against. The
// two wait counters only rise here; Destroy does not lower them, and RunWaitPass counts afresh.
void RoutineScheduler::BeginWait(RoutineEntry& entry, detail::WaitKind kind, float seconds,
                                 std::function<bool()> pred) {
    const FrameDriver& frames = m_World.GetEngine().Frames();
    entry.wait = kind;
    if (kind == detail::WaitKind::EndOfFrame) ++m_EndOfFrameWaits;
    if (kind == detail::WaitKind::PhysicsStep) ++m_PhysicsStepWaits;
    entry.waitSeconds = seconds;
    entry.waited = 0.0;
    entry.waitFrame = frames.FrameCount();
    entry.waitPhase = frames.CurrentPhase();
    entry.waitStep = m_PhysicsSteps;
    entry.pred = std::move(pred);
}

bool RoutineScheduler::AwaitChild(RoutineEntry& parent, uint64_t childId) {
    RoutineEntry* child = FindEntry(childId);
    if (!child) return false; // already ended: continue at once
    parent.wait = detail::WaitKind::Child;
    parent.childId = childId;
    parent.waitFrame = m_World.GetEngine().Frames().FrameCount();
    child->waiter = &parent;
    return true;
}

bool RoutineScheduler::StartChild(RoutineEntry& parent, Routine child) {
    RoutineHandle h = Start(*parent.host, std::move(child));
    return AwaitChild(parent, h.id);
}

// Tests the current wait and, for timed waits, also adds this frame's delta, so a second call in
// the same frame would count the time twice. A 0.5 s wait begun in frame 10 with 0.25 s deltas
// holds 0.25 in frame 11 and is due in frame 12; its first frame adds nothing.
bool RoutineScheduler::Due(RoutineEntry& e, int phase) {
    const FrameTime& t = m_World.GetEngine().Frames().Time();
    using K = detail::WaitKind;
    switch (e.wait) {
    case K::None:
        return false; // running, or resumed by hand
    case K::NextFrame:
        return phase == 4 && t.frameCount > e.waitFrame;
    case K::Seconds:
    case K::RealSeconds:
        if (phase != 4 || t.frameCount <= e.waitFrame) return false;
        e.waited += e.wait == K::Seconds ? t.deltaTime : t.unscaledDeltaTime;
        return e.waited + kTimeEpsilon >= e.waitSeconds;
    case K::EndOfFrame:
        // A wait begun before phase 9 ends in the same frame, while one begun during phase 9 holds
        // until the next frame. A loop that awaits this therefore runs once per frame.
        return phase == 9 && (t.frameCount > e.waitFrame || e.waitPhase < 9);
    case K::PhysicsStep:
        return phase == 6 && m_PhysicsSteps > e.waitStep;
    case K::Until:
    case K::While: {
        if (phase != 4 || t.frameCount <= e.waitFrame) return false;
        bool value = false;
        try {
            value = e.pred ? e.pred() : true;
        } catch (...) {
            e.stopped = true;
            std::string unit = e.host->ClassName() + ".Routine";
            Destroy(e);
            ReportUnitException(unit, std::current_exception());
            return false;
        }
        return e.wait == K::Until ? value : !value;
    }
    case K::Child:
        return phase == 4 && FindEntry(e.childId) == nullptr; // the child was stopped
    }
    return false;
}

void RoutineScheduler::RunRoutinePass() {
    const size_t n = m_Entries.size(); // routines started during the pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        // Entries are held by unique_ptr, so this reference stays good when a resumed body starts
        // routines and the vector reallocates.
        RoutineEntry& e = *m_Entries[i];
        if (e.finished || e.running) continue;
        if (e.stopped || e.host->IsDestroyed()) {
            Destroy(e);
            continue;
        }
        if (Due(e, 4) && !e.finished) Resume(e);
    }

    // Delayed calls, in scaled time.
    const FrameTime& t = m_World.GetEngine().Frames().Time();
    const size_t nc = m_Calls.size();
    bool anyCancelled = false;
    for (size_t i = 0; i < nc; ++i) {
        if (m_Calls[i].cancelled) {
            anyCancelled = true;
            continue;
        }
        Call& c = m_Calls[i];
        if (!c.hostRef) {
            c.cancelled = anyCancelled = true;
            continue;
        }
        if (t.frameCount <= c.startFrame) continue;
        c.waited += t.deltaTime;
        if (c.waited + kTimeEpsilon < c.due) continue;
        // Host and method are copied because the called method may add calls, and growing m_Calls
        // would leave c dangling.
        Behaviour* host = c.host;
        std::string method = c.method;
        // A one-shot call is marked and uncounted before it is made, so its method no longer sees
        // it as pending and can schedule itself again.
        if (c.rate < 0.f) {
            c.cancelled = anyCancelled = true;
            --host->m_CallCount;
        } else {
            // The next due time builds on the previous one, so lateness does not add up: due 1
            // with rate 0.5 becomes 1.5 even if waited has reached 1.1. At rate 0 the due time
            // becomes the time waited so far, which gives a call on each later frame.
            c.due = static_cast<float>(std::max<double>(c.due + c.rate, c.rate > 0.f ? 0.0 : c.waited));
        }
        bool handled = true;
        try {
            handled = host->ReceiveMessage(method, MessageArgs{});
        } catch (...) {
            ReportUnitException(host->ClassName() + "." + method, std::current_exception());
        }
        if (!handled)
            Logger::Write(LogLevel::Warning,
                          "CallLater: " + host->ClassName() + " has no method '" + method + "'");
    }
    if (anyCancelled) std::erase_if(m_Calls, [](const Call& c) { return c.cancelled; });

    // Awaited delays, in unscaled time.
    if (!m_Delays.empty()) {
        m_DueDelays.clear();
        for (auto& d : m_Delays) {
            if (t.frameCount <= d.startFrame) continue;
            d.waited += t.unscaledDeltaTime;
            if (d.waited + kTimeEpsilon >= d.seconds) {
                m_DueDelays.push_back(d.handle);
                d.handle = {};
            }
        }
        std::erase_if(m_Delays, [](const Delay& d) { return !d.handle; });
        // Resuming may add delays and reuse the scratch list: walk a copy of the handles.
        std::vector<std::coroutine_handle<>> due;
        due.swap(m_DueDelays);
        for (auto h : due)
            h.resume();
        due.clear();
        if (m_DueDelays.empty()) m_DueDelays.swap(due);
    }
}

void RoutineScheduler::RunEndOfFrame() {
    RunWaitPass(detail::WaitKind::EndOfFrame, 9, m_EndOfFrameWaits);
}

void RoutineScheduler::RunPhysicsStep() {
    // Raised before the pass: a wait begun at count 5 is due at 6, and a routine that waits again
    // during this pass stores 6 and holds until 7.
    ++m_PhysicsSteps;
    RunWaitPass(detail::WaitKind::PhysicsStep, 6, m_PhysicsStepWaits);
}

// The counter is zeroed before the walk, not after it, since BeginWait adds to it while bodies
// run. With three routines waiting and two due it ends at 1, or at 2 if one of the resumed
// routines waits for the same kind again.
void RoutineScheduler::RunWaitPass(detail::WaitKind kind, int phase, size_t& waits) {
    if (waits == 0) return;
    // Counted again: the routines left waiting here, and (through BeginWait) those that begin to wait
    // during the pass.
    waits = 0;
    const size_t n = m_Entries.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *m_Entries[i];
        if (e.finished || e.wait != kind) continue;
        if (e.running || e.stopped) {
            ++waits;
            continue;
        }
        if (e.host->IsDestroyed()) {
            Destroy(e);
            continue;
        }
        if (Due(e, phase))
            Resume(e);
        else
            ++waits;
    }
}

void RoutineScheduler::Compact() {
    if (!m_Dirty) return;
    std::erase_if(m_Entries,
                  [](const std::unique_ptr<RoutineEntry>& e) { return e->finished && !e->running; });
    m_Dirty = false;
}

// ---------------------------------------------------------------- delayed calls

void RoutineScheduler::AddCall(Behaviour& host, std::string method, float seconds, float rate) {
    if (host.IsDestroyed()) return;
    Call c{&host, Ref<Object>(&host), std::move(method), seconds, rate};
    c.startFrame = m_World.GetEngine().Frames().FrameCount();
    m_Calls.push_back(std::move(c));
    ++host.m_CallCount;
}

// Calls are only marked, because this can be reached from a method invoked inside RunRoutinePass,
// where erasing would move elements under the loop. That pass erases them at its end or on its
// next run.
void RoutineScheduler::CancelCalls(Behaviour& host) {
    for (auto& c : m_Calls)
        if (!c.cancelled && c.host == &host) {
            c.cancelled = true;
            --host.m_CallCount;
        }
}

void RoutineScheduler::CancelCalls(Behaviour& host, std::string_view method) {
    for (auto& c : m_Calls)
        if (!c.cancelled && c.host == &host && c.method == method) {
            c.cancelled = true;
            --host.m_CallCount;
        }
}

bool RoutineScheduler::IsCallPending(const Behaviour& host, std::string_view method) const {
    for (auto& c : m_Calls)
        if (!c.cancelled && c.host == &host && c.method == method) return true;
    return false;
}

bool RoutineScheduler::IsCallPending(const Behaviour& host) const {
    return host.m_CallCount > 0;
}

// ---------------------------------------------------------------- awaited delays

void RoutineScheduler::AddDelay(std::coroutine_handle<> task, double seconds) {
    // The suspended task is held here until it is due, or destroyed with the scheduler. The stored
    // frame keeps the current frame's delta out of the wait.
    m_Delays.push_back({task, seconds, 0.0, m_World.GetEngine().Frames().FrameCount()});
}

std::string RoutineScheduler::Describe() const {
    return std::to_string(Count()) + " routines, " + std::to_string(m_Calls.size()) + " delayed calls, " +
           std::to_string(m_Delays.size()) + " awaited delays pending";
}

} // namespace engine
