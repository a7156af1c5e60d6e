#pragma once
// Runs the routines, delayed calls and awaited delays of one world.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class World;
class Behaviour;

struct RoutineEntry {
    uint64_t id = 0;
    Routine::Handle handle;
    Behaviour* host = nullptr;
    RoutineScheduler* scheduler = nullptr;
    // the wait in progress
    detail::WaitKind wait = detail::WaitKind::None;
    float waitSeconds = 0.f;
    double waited = 0.0;
    int waitFrame = 0;     // frame in which the wait began
    int waitPhase = -1;    // phase in which the wait began
    uint64_t waitStep = 0; // physics steps run before the wait began
    std::function<bool()> pred;
    uint64_t childId = 0;
    RoutineEntry* waiter = nullptr; // the parent waiting for this one to end
    bool running = false;           // its body is executing now (destroyed only after it suspends)
    bool stopped = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour& host);
    bool IsRunning(RoutineHandle handle) const;
    int Count() const;

    // Phase 4: routines whose wait is over, then due delayed calls, then awaited delays.
    void RunRoutinePass();
    // Phase 9, after the renderer.
    void RunEndOfFrame();
    // After each fixed physics step.
    void RunPhysicsStep();

    void AddCall(Behaviour& host, std::string method, float seconds, float rate);
    void CancelCalls(Behaviour& host);
    void CancelCalls(Behaviour& host, std::string_view method);
    bool IsCallPending(const Behaviour& host, std::string_view method) const;
    bool IsCallPending(const Behaviour& host) const;

    void AddDelay(std::coroutine_handle<> task, double seconds);
    int PendingDelays() const { return static_cast<int>(m_Delays.size()); }

    World& GetWorld() const { return m_World; }
    // Frees the entries of ended routines (cleanup phase).
    void Compact();
    std::string Describe() const;

    // Internal (awaitables).
    void BeginWait(RoutineEntry& entry, detail::WaitKind kind, float seconds, std::function<bool()> pred);
    bool AwaitChild(RoutineEntry& parent, uint64_t childId);
    bool StartChild(RoutineEntry& parent, Routine child);

private:
    void Resume(RoutineEntry& entry);
    void AfterResume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    void Destroy(RoutineEntry& entry);
    bool Due(RoutineEntry& entry, int phase);
    // Resumes the due routines waiting for kind (the end of the frame, a physics step) in that phase.
    void RunWaitPass(detail::WaitKind kind, int phase, size_t& waits);
    RoutineEntry* FindEntry(uint64_t id) const;

    World& m_World;
    uint64_t m_NextId = 1;
    std::vector<std::unique_ptr<RoutineEntry>> m_Entries; // start order
    std::unordered_map<uint64_t, RoutineEntry*> m_ById;   // lookup only, never iterated
    bool m_Dirty = false;

    struct Call {
        Behaviour* host;
        Ref<Object> hostRef;
        std::string method;
        float due;
        float rate; // < 0: once
        double waited = 0.0;
        int startFrame = 0;
        bool cancelled = false;
    };
    std::vector<Call> m_Calls;

    struct Delay {
        std::coroutine_handle<> handle;
        double seconds;
        double waited = 0.0;
        int startFrame = 0;
    };
    std::vector<Delay> m_Delays;
    std::vector<std::coroutine_handle<>> m_DueDelays; // scratch, reused every frame
    uint64_t m_PhysicsSteps = 0;
    // At least the number of live routines waiting for the end of the frame, and for a physics step: the
    // passes of those waits skip the walk over every routine when none can be waiting.
    size_t m_EndOfFrameWaits = 0;
    size_t m_PhysicsStepWaits = 0;
};

} // namespace engine
