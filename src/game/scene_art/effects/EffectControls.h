#pragma once
// The components on effect assets that decide how an effect scales, fades and stops:
// - EffectFadeOutEntity2 fades the "_Color" alpha of the first two materials of its renderer;
//   EffectParticleFadeOut drives "_DissolveInt" of its particle systems' materials from 1 to -1. Both
//   are fade-out parts the effect entity calls; Reset puts back what the fade recorded.
// - EffectRangeControl scales the constant start speed and the gravity of its systems by multipleNum
//   while its own system plays; EffectSpeedControl scales start speeds (and the distance of the
//   "shuihua" splashes) once, at start.
// - EffectFireRoad stops its ring-buffer systems so their particles die out; RingBuffParticle gives a
//   stopped system its authored ring-buffer mode back, so a pooled effect shows again with it.
// - EffectImpulseControl shakes the camera every frame while its particles live; the fresnel control
//   raises "_RimAlpha" by 0.05 a frame over the last second of its system's duration.
// - EffectCollisionPlay bursts a prop into flying pieces when the squad touches it.
//
// Authored fields: EffectSpeedControl "speedModulus" (1), "particles" (child paths); EffectRangeControl
// "particles" (child paths); EffectFireRoad "ringBuffPs" (child paths); EffectParticleFadeOut
// "particles" (child paths); EffectFresnelTextureAnimationControl "initAlpha" (0.55);
// EffectCollisionPlay "template" (a child path: the particle system copied per piece), "meshs" (mesh
// names) and "subObjSize" (one positive size per mesh). An empty path is the object itself.
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/scene_art/effects/IEffectFadeOut.h"

namespace engine {
class CameraImpulseSource;
class Material;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace game {

class EffectFadeOutEntity2 : public engine::Behaviour, public IEffectFadeOut {
public:
    static constexpr const char* ColorProperty = "_Color";

    EffectFadeOutEntity2() = default;
    EffectFadeOutEntity2(const EffectFadeOutEntity2& other) : engine::Behaviour(other) {}

    // Records the renderer's first two materials and their colours. Nothing in the game calls it: the
    // first fade records them when they are not recorded yet.
    void Init();
    void Reset() override;
    void FadeOut(float fadeTime) override;
    bool IsRecorded() const { return m_Material1 != nullptr; }
    float FadeFactor() const { return m_FadeFactor; }

    // The renderer whose materials fade; the one on this object when not set.
    engine::Ref<engine::Renderer> m_Renderer;

    void OnFrameUpdate() override;

private:
    void Apply();

    engine::Material* m_Material1 = nullptr;
    engine::Material* m_Material2 = nullptr;
    std::vector<engine::Color> m_ColorList;
    float m_FadeFactor = 1.f;
};

class EffectParticleFadeOut : public engine::Behaviour, public IEffectFadeOut {
public:
    EffectParticleFadeOut() = default;
    EffectParticleFadeOut(const EffectParticleFadeOut& other)
        : engine::Behaviour(other), m_Paths(other.m_Paths) {}

    const std::string _DissolveInt = "_DissolveInt";

    void Reset() override;
    void FadeOut(float fadeTime) override;
    bool IsFading() const { return m_IsFading; }
    float FadeFactor() const { return m_FadeFactor; }

    std::vector<engine::Ref<engine::ParticleSystem>> m_ParticleList;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

private:
    std::vector<std::string> m_Paths;
    std::map<const engine::ParticleSystem*, float> m_InitValueDict;
    float m_FadeFactor = 1.f;
    bool m_IsFading = false;
};

class EffectRangeControl : public engine::Behaviour {
public:
    EffectRangeControl() = default;
    EffectRangeControl(const EffectRangeControl& other)
        : engine::Behaviour(other), multipleNum(other.multipleNum), m_Paths(other.m_Paths) {}

    float multipleNum = 1.f;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

private:
    std::vector<std::string> m_Paths;
    engine::Ref<engine::ParticleSystem> _ps;
    std::map<std::string, float> speedDictionary;
    std::map<std::string, float> gravityDictionary;
};

class EffectSpeedControl : public engine::Behaviour {
public:
    static constexpr const char* SplashName = "shuihua";

    EffectSpeedControl() = default;
    EffectSpeedControl(const EffectSpeedControl& other)
        : engine::Behaviour(other), speedModulus(other.speedModulus), m_Paths(other.m_Paths) {}

    float speedModulus = 1.f;
    std::vector<engine::Ref<engine::ParticleSystem>> particleList;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;

private:
    std::vector<std::string> m_Paths;
    std::vector<float> particleSpeedList;
    float m_ShuiHuaDis = 0.f;
};

class RingBuffParticle : public engine::Behaviour {
public:
    bool IsPlaing = false;
    engine::ParticleSystem* System() const { return _ps.Get(); }

    void OnStart() override;
    void OnFrameUpdate() override;

private:
    int ringbuff = 0;
    bool m_Recorded = false;
    engine::Ref<engine::ParticleSystem> _ps;
};

class EffectFireRoad : public engine::Behaviour {
public:
    EffectFireRoad() = default;
    EffectFireRoad(const EffectFireRoad& other) : engine::Behaviour(other), m_Paths(other.m_Paths) {}

    // Switches the ring buffers off and stops their systems, so their living particles die out.
    void PsStop();

    std::vector<engine::Ref<RingBuffParticle>> ringBuffPs;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;

private:
    void Collect();

    std::vector<std::string> m_Paths;
    engine::Ref<engine::ParticleSystem> _ps;
    std::vector<engine::Ref<engine::ParticleSystem>> _ringBuffParticles;
    bool m_Collected = false;
};

class EffectImpulseControl : public engine::Behaviour {
public:
    void OnCreate() override;
    void OnFrameUpdate() override;

private:
    engine::Ref<engine::CameraImpulseSource> _inpulse;
    engine::Ref<engine::ParticleSystem> _ps;
};

class EffectFresnelTextureAnimationControl : public engine::Behaviour {
public:
    static constexpr const char* RimProperty = "_RimAlpha";
    static constexpr float AlphaStep = 0.05f;

    EffectFresnelTextureAnimationControl() = default;
    EffectFresnelTextureAnimationControl(const EffectFresnelTextureAnimationControl& other)
        : engine::Behaviour(other), _initAlpha(other._initAlpha) {}

    float _initAlpha = 0.55f;
    float Alpha() const { return _alpha; }

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnFrameUpdate() override;

private:
    void Apply();

    engine::Ref<engine::ParticleSystem> _ps;
    engine::Material* _material = nullptr;
    float _duration = 0.f;
    float _count = 0.f;
    float _alpha = 0.f;
};

class EffectCollisionPlay : public engine::Behaviour {
public:
    static constexpr float PieceTopSpeed = 10.f;
    static constexpr float PieceSpinRange = 10.f;

    EffectCollisionPlay() = default;
    EffectCollisionPlay(const EffectCollisionPlay& other)
        : engine::Behaviour(other), meshs(other.meshs), subObjSize(other.subObjSize),
          m_TemplatePath(other.m_TemplatePath) {}

    engine::Ref<engine::ParticleSystem> ps;
    std::vector<std::string> meshs;
    std::vector<int> subObjSize;
    // The pieces of the last burst, in mesh order.
    const std::vector<engine::Ref<engine::ParticleSystem>>& Pieces() const { return m_Pieces; }

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::string m_TemplatePath;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::ParticleSystem>> m_Pieces;
};

} // namespace game
