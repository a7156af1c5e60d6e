#pragma once
// What the look presets do to the scene: applying a style, starting and ending a weather, the weather's
// lightning flash step, and the camera preset's framing values. They write the shaders' globals and
// keywords, the main light (the light on the object tagged "MainLight"), the flat ambient colour and the
// main camera's background.
//
// The two flash timers are shared by every weather (and outlive a scene), as is the flag that a
// time-stop skill is running in the battle, which the battle's time-stop manager sets: wind power is 0
// while it runs.
#include <functional>

#include "game/data/sceneconfig/IStyleScene.h"
#include "game/data/sceneconfig/IVcamSetting.h"
#include "game/data/sceneconfig/IWeather.h"

namespace engine {
class Light;
class RandomGenerator;
class VirtualCamera;
} // namespace engine

namespace game::look {

// The light on the first object tagged "MainLight", or null.
engine::Light* MainLight();

// Applies a style preset: fog, wind, greying, main light, flat ambient, neon and night switches, the
// main camera's background and the brightness of monsters and effects.
void SetSceneStyle(const IStyleScene& style);

// Starts a weather over the style in force (null: none) and ends it, putting the style's light,
// ambient, wind and fog back.
void StartWeather(const IWeather& weather, const IStyleScene* currentStyle);
void EndWeather(const IWeather& weather, const IStyleScene* currentStyle);
// One frame of the weather's lightning: nothing unless it flashes. When the pause has run out a flash
// starts and playSound is called; a running flash flickers "_FlashTime" for about a third of a second.
void StartAddWeather(const IWeather& weather, const std::function<void()>& playSound);
// Switches the flashes off.
void EndAddWeather(const IWeather& weather);

// The flash timers: seconds to the next flash and the phase of the running one.
struct FlashTimers {
    static float intervalTime;
    static float currTime;
    // The draws of the pauses between flashes and of the thunder sounds.
    static engine::RandomGenerator& Random();
    // Back to 0 and 0, with the draws restarted (a fresh run, or a test).
    static void Reset();
};
// The brightness the flicker shows at a flash phase: clamp(2 min(b - floor(b), u), 0, 1) with
// u = (phase - 0.33) / 0.33 and b = -u - 0.5, and 0 where that is not a number.
float FlashBrightness(float phase);

void SetTimeStopRunning(bool running);
bool TimeStopRunning();

// The camera preset on a virtual camera's framing (a camera without one is left alone).
void SetVcamValue(engine::VirtualCamera* vcam, float distance, float x, float y, float z);
void IntiMainVcamValue(const IVcamSetting& setting, engine::VirtualCamera* vcam);
void SetMainVcamValue(const IVcamSetting& setting, engine::VirtualCamera* vcam);
void SetStartSkill2VcamValue(const IVcamSetting& setting, engine::VirtualCamera* vcam);
void SetEndSkill2VcamValue(const IVcamSetting& setting, engine::VirtualCamera* vcam);

} // namespace game::look
