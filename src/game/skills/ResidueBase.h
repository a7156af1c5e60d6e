#pragma once
// A residue: a lingering area left on the ground (a pool of poison, a ring of fire), shown from a
// residue row. It lives for the row's DurationTime and then hides itself; 0 or less: it never ends by
// itself.
//
// Shell: the buff pulses every DamageRate seconds on the targets in DamageRange, the residue's sound and
// its attachment to a parent entity come with the hero skills.
#include <vector>

#include "framework/entity/EntityHandle.h"
#include "game/entity/GameEntity.h"

namespace game {

class TargetableObject;
class TargetableObjectData;

class ResidueBaseData : public SceneEntityData {
public:
    ResidueBaseData() = default;
    // With a type id other than 0 the residue row fills the duration, range, pulse interval, buffs,
    // asset and sound; the row's asset also names the entity. A missing row throws the tables' error.
    explicit ResidueBaseData(int typeId);

    float DamageRate = 0.f;
    fw::EntityHandle<TargetableObject> AttackObject;
    std::shared_ptr<TargetableObjectData> AttackData;
    float DamageRange = 0.f;
    float DurationTime = 0.f;
    int TargetLayer = 0;
    std::vector<int> BuffList;
    int SoundId = 0;
};

class ResidueBase : public SceneEntity {
public:
    const std::shared_ptr<ResidueBaseData>& Data() const { return m_ResidueData; }
    float LifeTimer() const { return m_LifeTimer; }

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    std::shared_ptr<ResidueBaseData> m_ResidueData;
    float m_IntervalTimer = 0.f;
    float m_LifeTimer = 0.f;
};

} // namespace game
