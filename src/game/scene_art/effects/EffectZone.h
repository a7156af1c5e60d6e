#pragma once
// Effects that deal an area skill's damage. RegionalSkillDamage is what such an effect is handed of the
// skill's record: the damage its zones deal and how many of them strike. The sword storm (Effect10092)
// hands it to each of its zones (Effect10092Control, the active children, in hierarchy order), switches
// off at once every zone from AttackCount on, and then, every 0.2 s from 0.2 s, the next zone in order,
// until all are off. A zone hurts a touched target (IEffectZoneTarget) that can take zone damage, once
// per contact, while it is on; a zone is on again whenever its object is enabled (a pooled effect shows
// anew). The ice rocket's effect only carries the record.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"

namespace game {

class DamageInfo;

class RegionalSkillDamage {
public:
    virtual ~RegionalSkillDamage() = default;
    // What the area deals to what it hits, shared by its hits.
    std::shared_ptr<DamageInfo> Damage;
    // Zones of the sword storm that strike.
    int AttackCount = 0;
};

// What an effect zone hurts: an enemy, alive and active.
class IEffectZoneTarget {
public:
    virtual ~IEffectZoneTarget() = default;
    virtual bool CanTakeZoneDamage() const = 0;
    virtual void TakeZoneDamage(const std::shared_ptr<DamageInfo>& damage) = 0;
};

class Effect10092Control : public engine::Behaviour {
public:
    void Init(std::shared_ptr<const RegionalSkillDamage> record) { data = std::move(record); }

    std::shared_ptr<const RegionalSkillDamage> data;
    bool isActive = false;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

class Effect10092 : public engine::Behaviour {
public:
    static constexpr float SwitchOffSpacing = 0.2f;

    void Init(std::shared_ptr<const RegionalSkillDamage> regional);
    const RegionalSkillDamage* Data() const { return m_Data.get(); }
    const std::vector<engine::Ref<Effect10092Control>>& Controls() const { return effect10092Controls; }

private:
    engine::Routine SwitchOff();

    std::shared_ptr<const RegionalSkillDamage> m_Data;
    std::vector<engine::Ref<Effect10092Control>> effect10092Controls;
    const engine::WaitSeconds m_waitForSeconds{SwitchOffSpacing};
};

// On the ice rocket's effect: the area record the rocket hands it, and the particle system the rocket
// emits from.
class EffectRocket1004Control : public engine::Behaviour {
public:
    void Init(std::shared_ptr<const RegionalSkillDamage> record) { data = std::move(record); }
    // One particle of the rocket's burst (the stand-in's particle system draws nothing, so the burst is
    // counted here).
    void EmitOne() { ++emitted; }

    std::shared_ptr<const RegionalSkillDamage> data;
    engine::Ref<engine::ParticleSystem> particle;
    int emitted = 0;
};

} // namespace game
