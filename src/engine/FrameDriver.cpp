/*
 * Advances the engine one frame at a time: Step(dt) updates the clocks, then goes through the
 * phases in order, mixing the world's own work with registered handlers and ending each phase with
 * its probes. Physics is the exception in that its handlers run once per fixed step, from
 * RunPhysics. Handlers and probes live in per-phase lists that may be changed while they run:
 * additions wait for a later pass, and removals are only marked until the end of the frame.
 */
#include "engine/FrameDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/IRenderer.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

FrameDriver::FrameDriver(Engine& engine, const FrameConfig& config) : m_Engine(engine), m_Config(config) {
    // Written as a negated comparison so that NaN is replaced as well as zero and negative values.
    if (!(m_Config.step > 0.f)) m_Config.step = 1.f / 60;
    if (!(m_Config.physicsStep > 0.f)) m_Config.physicsStep = 1.f / 60;
    if (m_Config.maxPhysicsSteps < 1) m_Config.maxPhysicsSteps = 1;
    if (!(m_Config.maxStep > 0.f)) m_Config.maxStep = 1.f / 3;
}

FrameDriver::~FrameDriver() = default;

void FrameDriver::Step() {
    Step(m_Config.step);
}

void FrameDriver::StepFrames(int n) {
    for (int i = 0; i < n; ++i)
        Step();
}

// The condition is tested once more after the last frame, so a result reached in that frame
// counts. With maxFrames 0 it is tested once and no frame runs.
bool FrameDriver::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    if (done()) return true;
    std::string what = m_Engine.GetWorld().Routines().Describe();
    for (auto& reporter : m_WaitReporters) {
        std::string line;
        RunGuarded("RunUntil.reporter", [&] { line = reporter(); });
        if (!line.empty()) what += "; " + line;
    }
    Logger::Write(LogLevel::Warning, "RunUntil: condition not met after " + std::to_string(maxFrames) +
                                         " frames; still waiting: " + what);
    return false;
}

void FrameDriver::AddWaitReporter(std::function<std::string()> reporter) {
    m_WaitReporters.push_back(std::move(reporter));
}

FrameDriver::HandlerId FrameDriver::AddPhaseHandler(Phase phase, std::string name, std::function<void()> fn) {
    // Handlers and probes draw from one counter, so an id is unique across both and
    // RemovePhaseHandler can take either kind. Ids start at 1.
    HandlerId id = m_NextHandler++;
    m_Handlers[static_cast<int>(phase)].push_back(
        std::make_unique<Handler>(Handler{id, std::move(name), std::move(fn)}));
    return id;
}

FrameDriver::HandlerId FrameDriver::OnPhase(Phase phase, std::function<void()> probe) {
    HandlerId id = m_NextHandler++;
    m_Probes[static_cast<int>(phase)].push_back(
        std::make_unique<Handler>(Handler{id, "Probe", std::move(probe)}));
    return id;
}

void FrameDriver::RemovePhaseHandler(HandlerId id) {
    for (int p = 0; p < kPhaseCount; ++p)
        for (HandlerList* list : {&m_Handlers[p], &m_Probes[p]})
            for (auto& h : *list)
                if (h->id == id && !h->removed) {
                    // Only marked: erasing here could destroy a function that is still running and
                    // shift the indices RunList is using. Step erases it after the cleanup phase.
                    h->removed = true;
                    m_HandlersRemoved = true;
                    return;
                }
}

void FrameDriver::RequestAtCleanup(std::function<void()> fn, std::string name) {
    m_CleanupActions.push_back({std::move(name), std::move(fn)});
}

void FrameDriver::SetTimeScale(float scale) {
    // The negated test also catches NaN.
    if (!(scale >= 0.f)) {
        Logger::Write(LogLevel::Warning, "SetTimeScale: a time scale must not be negative; 0 is used");
        scale = 0.f;
    }
    m_Time.timeScale = scale;
}

void FrameDriver::RunList(HandlerList& list) {
    const size_t n = list.size(); // handlers added now first run next frame
    for (size_t i = 0; i < n; ++i) {
        // The handler is held by pointer because a call may add handlers and make the vector
        // reallocate; the Handler object itself does not move.
        Handler* h = list[i].get();
        if (h->removed) continue;
        RunGuarded(h->name, h->fn);
    }
}

void FrameDriver::RunHandlers(Phase phase) {
    RunList(m_Handlers[static_cast<int>(phase)]);
}
void FrameDriver::RunProbes(Phase phase) {
    RunList(m_Probes[static_cast<int>(phase)]);
}

void FrameDriver::RunPhysics(float scaledDt) {
    const double step = m_Config.physicsStep;
    m_Time.physicsAccumulator += scaledDt;
    // The small addend lets a sum that rounding left just short of a full step still count as one.
    int n = static_cast<int>(std::floor((m_Time.physicsAccumulator + 1e-7) / step));
    // A frame of 1/3 s at 1/60 per step asks for 20 steps; with a limit of 8, the time of the
    // other 12 is dropped instead of piling up over later frames.
    if (n > m_Config.maxPhysicsSteps) {
        n = m_Config.maxPhysicsSteps;
        m_Time.physicsAccumulator = n * step; // a long frame drops the time it cannot catch up
    }
    World& world = m_Engine.GetWorld();
    for (int i = 0; i < n; ++i) {
        m_Time.physicsAccumulator -= step;
        world.RunPhysicsStep();
        RunHandlers(Phase::Physics);
        world.Routines().RunPhysicsStep();
        ++m_PhysicsSteps;
    }
    // The addend above can allow a step slightly early, which leaves a tiny negative rest.
    if (m_Time.physicsAccumulator < 0.0) m_Time.physicsAccumulator = 0.0;
}

void FrameDriver::Step(float dt) {
    World& world = m_Engine.GetWorld();
    // 0: clocks
    m_CurrentPhase = 0;
    m_PhysicsSteps = 0;
    // NaN and infinity fall back to the configured step, negative values become 0, and 0.5 s is
    // cut to 1/3 s by the default limit.
    float unscaled = std::isfinite(dt) ? std::clamp(dt, 0.f, m_Config.maxStep) : m_Config.step;
    // Scaling follows the clamp, so a scale of 2 can give more than maxStep. A scale of 0 stops
    // the scaled clocks while the unscaled ones go on.
    float scaled = unscaled * m_Time.timeScale;
    ++m_Time.frameCount;
    m_Time.unscaledDeltaTime = unscaled;
    m_Time.deltaTime = scaled;
    m_Time.gameTime += scaled;
    m_Time.unscaledTime += unscaled;
    // Sums the clamped steps rather than reading a system clock, so the same steps give the same
    // time.
    m_Time.realTimeSinceStartup += unscaled;
    m_Time.timeSinceSceneLoad += scaled;
    if (m_Engine.GetServices().advanceClock) m_Engine.GetServices().advanceClock(unscaled);
    RunHandlers(Phase::Clock);
    RunProbes(Phase::Clock);

    for (Phase p : {Phase::Input, Phase::Framework}) {
        m_CurrentPhase = static_cast<int>(p);
        RunHandlers(p);
        RunProbes(p);
    }

    m_CurrentPhase = 3;
    world.RunFrameUpdate();
    RunHandlers(Phase::FrameHooks);
    RunProbes(Phase::FrameHooks);

    m_CurrentPhase = 4;
    world.Routines().RunRoutinePass();
    // Takes the scaled step, so a time scale of 0 passes no time to the delayed destroys.
    world.RunDelayedDestroys(scaled);
    RunHandlers(Phase::Routines);
    RunProbes(Phase::Routines);

    m_CurrentPhase = 5;
    RunHandlers(Phase::Tweens);
    RunProbes(Phase::Tweens);

    m_CurrentPhase = 6;
    // RunPhysics calls this phase's handlers itself; calling RunHandlers here would run them an
    // extra time. The probes run once, even in a frame with no physics step.
    RunPhysics(scaled);
    RunProbes(Phase::Physics);

    m_CurrentPhase = 7;
    RunHandlers(Phase::Animation);
    RunProbes(Phase::Animation);

    m_CurrentPhase = 8;
    world.RunLateUpdate();
    RunHandlers(Phase::Late);
    RunProbes(Phase::Late);

    m_CurrentPhase = 9;
    Camera::RenderAll(world);
    // The renderer is optional; without one the rest of the phase still runs.
    if (IRenderer* renderer = m_Engine.GetServices().renderer)
        RunGuarded("Renderer.RenderFrame", [&] { renderer->RenderFrame(m_Engine); });
    RunHandlers(Phase::Render);
    world.Routines().RunEndOfFrame();
    RunProbes(Phase::Render);

    m_CurrentPhase = 10;
    world.RunCleanup();
    RunHandlers(Phase::Cleanup);
    if (!m_CleanupActions.empty()) {
        std::vector<CleanupAction> actions;
        // Swapping leaves the member empty, so an action that requests another does not grow the
        // vector being looped over.
        actions.swap(m_CleanupActions); // asked for during these actions: next frame
        for (auto& a : actions)
            RunGuarded(a.name, a.fn);
    }
    RunProbes(Phase::Cleanup);
    // The handler and probe passes of this frame are over, so marked entries can be erased. The
    // flag spares the scan in frames without removals.
    if (m_HandlersRemoved) {
        for (int p = 0; p < kPhaseCount; ++p) {
            std::erase_if(m_Handlers[p], [](auto& h) { return h->removed; });
            std::erase_if(m_Probes[p], [](auto& h) { return h->removed; });
        }
        m_HandlersRemoved = false;
    }
    m_CurrentPhase = -1;
}

} // namespace engine
