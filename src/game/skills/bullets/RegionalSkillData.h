#pragma once
// The record of a hero skill shown as an area that hurts what lies in it rather than as a flying
// bullet (the ice rocket, the sword storm, the sword art), and the effect components that are handed
// it. The effects keep what they are given; the areas that show them hand it over when shown.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/GameEntityData.h"

namespace game {

class RegionalSkillData : public SceneEntityData {
public:
    // AssetName, the effect asset the area is shown from, is the scene entity's own.
    // Seconds the area lives.
    float LifeTime = 0.f;
    // Euler angles the area is turned to.
    engine::Vector3 Angle;
    // What the area deals to what it hits, shared by its hits.
    std::shared_ptr<DamageInfo> Damage;
    // Strikes the sword storm makes.
    int AttackCount = 0;
};

// On the ice rocket's effect: the area record the rocket hands it, and the particle system the rocket
// emits from.
class EffectRocket1004Control : public engine::Behaviour {
public:
    // One particle of the rocket's burst (the stand-in's particle system draws nothing, so the burst is
    // counted here).
    void EmitOne() { ++emitted; }

    std::shared_ptr<const RegionalSkillData> data;
    engine::Ref<engine::ParticleSystem> particle;
    int emitted = 0;
};

// On the sword storm's effect: Init keeps the area record for the effect's strikes.
class Effect10092 : public engine::Behaviour {
public:
    void Init(std::shared_ptr<const RegionalSkillData> regional) { m_Data = std::move(regional); }
    const RegionalSkillData* Data() const { return m_Data.get(); }

private:
    std::shared_ptr<const RegionalSkillData> m_Data;
};

} // namespace game
