/*
 * Reads each clock afresh from the current engine's frame driver, with a fixed value when no
 * engine is alive.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

namespace {
// Points into the engine's own data, so the result is used at once and not kept.
const FrameTime* Now() {
    Engine* e = Engine::Current();
    return e ? &e->Frames().Time() : nullptr;
}
} // namespace

float Time::DeltaTime() {
    return Now() ? Now()->deltaTime : 0.f;
}
float Time::UnscaledDeltaTime() {
    return Now() ? Now()->unscaledDeltaTime : 0.f;
}
float Time::FixedDeltaTime() {
    // The step comes from the frame driver's configuration, not from FrameTime, so Now() does not
    // serve here.
    Engine* e = Engine::Current();
    return e ? e->Frames().Config().physicsStep : 0.f;
}
float Time::GameTime() {
    return Now() ? static_cast<float>(Now()->gameTime) : 0.f;
}
float Time::UnscaledTime() {
    return Now() ? static_cast<float>(Now()->unscaledTime) : 0.f;
}
float Time::RealTimeSinceStartup() {
    return Now() ? static_cast<float>(Now()->realTimeSinceStartup) : 0.f;
}
float Time::TimeSinceSceneLoad() {
    return Now() ? static_cast<float>(Now()->timeSinceSceneLoad) : 0.f;
}
int Time::FrameCount() {
    return Now() ? Now()->frameCount : 0;
}
float Time::TimeScale() {
    return Now() ? Now()->timeScale : 1.f;
}
void Time::SetTimeScale(float scale) {
    // Without an engine the scale is dropped, not remembered for a later one.
    if (Engine* e = Engine::Current()) e->Frames().SetTimeScale(scale);
}

} // namespace engine
