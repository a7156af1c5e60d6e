/*
 * Turns style, weather and camera presets into writes to the shader globals, the main light, the
 * ambient colour and the cameras. A style is the base layer; a weather is laid over it by
 * StartWeather and taken off by EndWeather, both of which need the style in force to work from.
 * StartAddWeather is meant to be called every frame and advances the shared flash timers by the
 * frame time.
 */
#include "game/scene_art/SceneLook.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Random.h"
#include "engine/ShaderGlobals.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"
#include "engine/World.h"

namespace game::look {

namespace {

bool s_TimeStopRunning = false;
// A fixed seed makes the sequence of draws the same after each Reset.
constexpr uint64_t FlashSeed = 0x5eed'f1a5;

engine::Vector4 Direction(const engine::Vector3& v) {
    return engine::Vector4(v, 0.f);
}

void SetFog(engine::ShaderGlobals& shaders, const engine::Color& color, float lum, const std::string& texture,
            const engine::Vector4& tile, float range, const std::string& gradient) {
    shaders.EnableKeyword("STYLEFOG_ON");
    shaders.SetColor("_HeightFogColor", color);
    shaders.SetFloat("_HeightFogLum", lum);
    shaders.SetTexture("_HeightFogTexture", texture);
    shaders.SetVector("_HeightFogTextureTrans", tile);
    shaders.SetFloat("_FogRange", range);
    // An empty gradient name leaves the texture set earlier in place.
    if (!gradient.empty()) shaders.SetTexture("_StyleFogTex", gradient);
}

// The flag is read at the moment of the call, so a later change of it does not by itself rewrite
// "_WindPow".
float WindPower(float power) {
    return s_TimeStopRunning ? 0.f : power;
}

} // namespace

float FlashTimers::intervalTime = 0.f;
float FlashTimers::currTime = 0.f;

engine::RandomGenerator& FlashTimers::Random() {
    static engine::RandomGenerator generator(FlashSeed);
    return generator;
}

void FlashTimers::Reset() {
    intervalTime = 0.f;
    currTime = 0.f;
    Random().Seed(FlashSeed);
}

engine::Light* MainLight() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) return nullptr;
    engine::GameObject* holder = engine->GetWorld().FindWithTag("MainLight");
    return holder != nullptr ? holder->GetComponent<engine::Light>() : nullptr;
}

void SetSceneStyle(const IStyleScene& style) {
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    if (style.isFog)
        SetFog(shaders, style.heightFogColor, style.heightFogLum, style.heightFogTexture, style.heightFogTile,
               style.fogRange, style.fogGradientMap);
    else
        shaders.DisableKeyword("STYLEFOG_ON");
    shaders.SetTexture("_NoisTex", style.windNoise);
    shaders.SetFloat("_WindPow", style.windPow);
    shaders.SetVector("_windDir", Direction(style.windDir));
    shaders.SetFloat("_Gray", style.gray);
    if (engine::Light* light = MainLight()) {
        light->GetGameObject().GetTransform().SetLocalEulerAngles(style.lightDir);
        if (light->Type() == engine::LightType::Directional) {
            light->SetColor(style.lightColor);
            light->SetIntensity(style.lightIntensity);
            // The colour's alpha doubles as the shadow strength: an alpha of 0.6 gives a strength
            // of 0.6. Lights of other types are only turned, and keep their colour and intensity.
            light->SetShadowStrength(style.lightColor.a);
        }
    }
    shaders.SetFlatAmbient(style.ambientColor);
    if (style.isNeon)
        shaders.EnableKeyword("NEON_ON");
    else
        shaders.DisableKeyword("NEON_ON");
    if (style.lightSwitch)
        shaders.EnableKeyword("NightON");
    else
        shaders.DisableKeyword("NightON");
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetBackground(style.cameraCol);
    shaders.SetFloat("_Monsterbrightness", style.monsterBrightness);
    shaders.SetFloat("_EffectBrightness", style.effectBrightness);
}

void StartWeather(const IWeather& weather, const IStyleScene* currentStyle) {
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    engine::Light* light = MainLight();
    // Cleared first, so that rain, snow or flashes of an earlier weather do not carry over.
    // "STYLEFOG_ON" is left alone, which keeps the style's own fog when this weather has none.
    shaders.DisableKeyword("SURFACENORMAL_ON");
    shaders.DisableKeyword("TOP_ON");
    shaders.DisableKeyword("FLASHON");
    if (weather.isRain) {
        if (currentStyle != nullptr) {
            // Dimmed from the style's colour and not from the light's present one, so starting
            // rain twice still gives 0.9 of the style and not 0.81.
            if (light != nullptr) light->SetColor(currentStyle->lightColor * 0.9f);
            shaders.SetFlatAmbient(currentStyle->ambientColor * 0.9f);
        }
        shaders.SetFloat("_Monsterbrightness", weather.monsterBrightness);
        if (weather.isFlowMap) shaders.EnableKeyword("SURFACENORMAL_ON");
    }
    shaders.SetVector("_windDir", Direction(weather.windDir));
    shaders.SetFloat("_WindPow", WindPower(weather.windPow));
    if (weather.isFog) {
        SetFog(shaders, weather.heightFogColor, weather.heightFogLum, weather.heightFogTexture,
               weather.heightFogTile, weather.fogRange, weather.fogGradientMap);
        shaders.SetFloat("_HFogRange", weather.heightFogRange ? 1.f : 0.f);
    }
    if (weather.isSnow) {
        shaders.EnableKeyword("TOP_ON");
        shaders.SetColor("_TColor", weather.snowColor);
        shaders.SetTexture("_TopNoise", weather.snowNoise);
        shaders.SetFloat("_TopRange", weather.snowIntensity);
    }
}

void EndWeather(const IWeather& weather, const IStyleScene* currentStyle) {
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    // A weather ended before any style was applied has no look to go back to but the defaults.
    static const IStyleScene none("");
    const IStyleScene& style = currentStyle != nullptr ? *currentStyle : none;
    if (engine::Light* light = MainLight()) light->SetColor(style.lightColor);
    shaders.SetFlatAmbient(style.ambientColor);
    shaders.SetVector("_windDir", Direction(style.windDir));
    shaders.SetFloat("_WindPow", WindPower(style.windPow));
    shaders.SetTexture("_StyleFogTex", style.fogGradientMap);
    if (!weather.isFog && !style.isFog) shaders.DisableKeyword("STYLEFOG_ON");
    shaders.SetFloat("_TopRange", 3.f);
    shaders.DisableKeyword("TOP_ON");
    shaders.DisableKeyword("SURFACENORMAL_ON");
}

float FlashBrightness(float phase) {
    // At phase 0.4, u is 0.212 and b is -0.712, whose fractional part is 0.288; the smaller value
    // doubled gives about 0.42. At 0.33 or below u is not positive and the result is 0. The
    // fractional part falls to 0 at phases 0.825 and 0.495, which makes the flicker.
    const float u = (phase - 0.33f) / 0.33f;
    const float b = -u - 0.5f;
    const float value = 2.f * std::min(b - std::floor(b), u);
    // Tested before the clamp, which would let NaN through; an infinite phase produces one.
    if (std::isnan(value)) return 0.f;
    return std::clamp(value, 0.f, 1.f);
}

void StartAddWeather(const IWeather& weather, const std::function<void()>& playSound) {
    if (!weather.isFlash) return;
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    shaders.EnableKeyword("FLASHON");
    const float dt = engine::Time::DeltaTime();
    if (FlashTimers::intervalTime > 0.f) {
        FlashTimers::intervalTime -= dt;
        if (FlashTimers::currTime > 0.f) {
            // The phase falls by 2 per second, from 1 to 0 in half a second. The last step may
            // pass below 0, which FlashBrightness turns into 0, so the flash ends dark.
            FlashTimers::currTime -= 2.f * dt;
            shaders.SetFloat("_FlashTime", FlashBrightness(FlashTimers::currTime));
        }
        return;
    }
    // The pause is counted from the start of the flash, not from its end. This frame only sets the
    // timers; "_FlashTime" is first written on the next call.
    FlashTimers::intervalTime = FlashTimers::Random().Range(weather.timeRange.x, weather.timeRange.y);
    FlashTimers::currTime = 1.f;
    if (playSound) playSound();
}

void EndAddWeather(const IWeather& /*weather*/) {
    engine::ShaderGlobals::Current().DisableKeyword("FLASHON");
}

void SetTimeStopRunning(bool running) {
    s_TimeStopRunning = running;
}

bool TimeStopRunning() {
    return s_TimeStopRunning;
}

void SetVcamValue(engine::VirtualCamera* vcam, float distance, float x, float y, float z) {
    if (vcam == nullptr || !vcam->HasFraming()) return;
    vcam->SetDamping({x, y, z});
    vcam->SetDistance(distance);
}

void IntiMainVcamValue(const IVcamSetting& setting, engine::VirtualCamera* vcam) {
    SetVcamValue(vcam, setting.cameraDistance, 0.f, 0.f, 0.f);
}

void SetMainVcamValue(const IVcamSetting& setting, engine::VirtualCamera* vcam) {
    const engine::Vector3& d = setting.cameraDamping;
    SetVcamValue(vcam, setting.cameraDistance, d.x, d.y, d.z);
}

void SetStartSkill2VcamValue(const IVcamSetting& setting, engine::VirtualCamera* vcam) {
    // Ten times the preset's damping, so 0.5 becomes 5, together with the maximum distance;
    // SetEndSkill2VcamValue keeps this damping but returns to the normal distance.
    const engine::Vector3 d = setting.cameraDamping * 10.f;
    SetVcamValue(vcam, setting.cameraDistance_max, d.x, d.y, d.z);
}

void SetEndSkill2VcamValue(const IVcamSetting& setting, engine::VirtualCamera* vcam) {
    const engine::Vector3 d = setting.cameraDamping * 10.f;
    SetVcamValue(vcam, setting.cameraDistance, d.x, d.y, d.z);
}

} // namespace game::look
