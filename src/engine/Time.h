#pragma once
// The clocks of the current engine (Engine::Current()). With no engine every value is 0 and the
// time scale is 1.
namespace engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float PhysicsStep() { return FixedDeltaTime(); }
    static float GameTime();
    static float UnscaledTime();
    static float RealTimeSinceStartup();
    static float RealTimeSinceStart() { return RealTimeSinceStartup(); }
    static float TimeSinceSceneLoad();
    static int FrameCount();
    static float TimeScale();
    // 0 pauses scaled time; a negative scale is refused with a warning and 0 used.
    static void SetTimeScale(float scale);
};

} // namespace engine
