#pragma once
// Runs one frame in fixed phases, feeds the clocks, and lets other layers hook into each phase.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct FrameConfig {
    float step = 1.f / 60;        // the frame step when Step() gets none
    float physicsStep = 1.f / 60; // one fixed physics step
    int maxPhysicsSteps = 8;      // per frame
    float maxStep = 1.f / 3;      // a longer frame step is clamped to this
    uint64_t seed = 0;
};

enum class Phase : int {
    Clock = 0,
    Input = 1,      // input source, platform messages, finished requests
    Framework = 2,  // the framework's update
    FrameHooks = 3, // OnStart, OnFrameUpdate
    Routines = 4,   // routines, delayed calls, awaited delays
    Tweens = 5,
    Physics = 6,   // handlers run once per fixed step, after OnPhysicsStep
    Animation = 7, // navigation, animation
    Late = 8,      // OnLateUpdate, then handlers
    Render = 9,    // handlers (the renderer), then end-of-frame routines
    Cleanup = 10,  // destroyed objects freed, then the actions requested at cleanup
};
constexpr int kPhaseCount = 11;

// The clocks, as this frame sees them.
struct FrameTime {
    int frameCount = 0;
    float deltaTime = 0.f;         // scaled step of this frame
    float unscaledDeltaTime = 0.f; // clamped step of this frame
    float timeScale = 1.f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double realTimeSinceStartup = 0.0;
    double timeSinceSceneLoad = 0.0;
    double physicsAccumulator = 0.0;
};

class FrameDriver {
public:
    using HandlerId = uint64_t;

    FrameDriver(Engine& engine, const FrameConfig& config);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    void Step();
    void Step(float dt);
    void StepFrames(int n);
    // Steps until done() is true (checked before each frame); false when maxFrames frames ran
    // without it, after logging what is still awaited.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    // Handlers run in registration order inside the exception boundary, with `name` as unit.
    // A handler added during a phase first runs in that phase of the next frame.
    HandlerId AddPhaseHandler(Phase phase, std::string name, std::function<void()> fn);
    void RemovePhaseHandler(HandlerId id);
    // Test probes: run at the end of the given phase of every frame.
    HandlerId OnPhase(Phase phase, std::function<void()> probe);
    // One-shot actions run at the end of this frame's cleanup (or the next one when asked during
    // cleanup), in request order.
    void RequestAtCleanup(std::function<void()> fn, std::string name = "RequestAtCleanup");

    const FrameConfig& Config() const { return m_Config; }
    const FrameTime& Time() const { return m_Time; }
    float TimeScale() const { return m_Time.timeScale; }
    void SetTimeScale(float scale);
    void ResetTimeSinceSceneLoad() { m_Time.timeSinceSceneLoad = 0.0; }
    int FrameCount() const { return m_Time.frameCount; }
    // The phase being run, or -1 between frames.
    int CurrentPhase() const { return m_CurrentPhase; }
    // Physics steps run in this frame so far.
    int PhysicsStepsThisFrame() const { return m_PhysicsSteps; }
    // Something other layers can name as still awaited when RunUntil times out.
    void AddWaitReporter(std::function<std::string()> reporter);

private:
    struct Handler {
        HandlerId id;
        std::string name;
        std::function<void()> fn;
        bool removed = false;
    };
    using HandlerList = std::vector<std::unique_ptr<Handler>>;
    void RunList(HandlerList& list);
    void RunHandlers(Phase phase);
    void RunProbes(Phase phase);
    void RunPhysics(float scaledDt);

    Engine& m_Engine;
    FrameConfig m_Config;
    FrameTime m_Time;
    int m_CurrentPhase = -1;
    int m_PhysicsSteps = 0;
    HandlerId m_NextHandler = 1;
    HandlerList m_Handlers[kPhaseCount];
    HandlerList m_Probes[kPhaseCount];
    bool m_HandlersRemoved = false;
    struct CleanupAction {
        std::string name;
        std::function<void()> fn;
    };
    std::vector<CleanupAction> m_CleanupActions;
    std::vector<std::function<std::string()>> m_WaitReporters;
};

} // namespace engine
