#pragma once
// A residue: a lingering area left on the ground or stuck to an entity (a pool of poison, a ring of fire,
// the ring of a sticky bomb), shown from a residue row. Every DamageRate seconds it gives the row's buffs
// to every live targetable object on its TargetLayer within DamageRange; it lives for DurationTime and
// then hides itself (0 or less: it neither acts nor ends by itself). Its sound plays while it lives.
#include <vector>

#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "framework/entity/EntityHandle.h"
#include "game/enemy/IEnemySkillWorld.h"
#include "game/entity/GameEntity.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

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
    // Id 0 entries are skipped.
    std::vector<int> BuffList;
    // The bomb ring's one blast.
    int OtherDamageValue = 0;
    std::vector<int> ApplyDamageObjectTypes;
    int SoundId = 0;
    // The entity to stick to (none: the residue stays where it was placed), under ParentTransform; then,
    // when IsResetPositionAndRotation, at ResetPosition and ResetRotation locally.
    fw::EntityHandle<GameEntity> ParentEntity;
    engine::Ref<engine::Transform> ParentTransform;
    bool IsResetPositionAndRotation = false;
    engine::Vector3 ResetPosition;
    engine::Quaternion ResetRotation;
};

class ResidueBase : public SceneEntity {
public:
    const std::shared_ptr<ResidueBaseData>& Data() const { return m_ResidueData; }
    float LifeTimer() const { return m_LifeTimer; }
    int SoundSerialId() const { return m_SoundEntityId; }
    // One buff pulse: one sphere overlap on the target layer; each live, active targetable object found
    // gets every buff of the list.
    void AddBuff();

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    std::shared_ptr<ResidueBaseData> m_ResidueData;
    float m_IntervalTimer = 0.f;
    float m_LifeTimer = 0.f;
    int m_SoundEntityId = 0;
};

// The sticky bomb's ring: a residue that also blasts once, 2 s after it appears, for OtherDamageValue
// over the full circle of its range. Its scale grows with the range (a ring of 4 keeps the asset's size).
class Role1011SuperBombResidue : public ResidueBase {
public:
    static constexpr float BlastDelay = 2.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Routine Blast();
    engine::RoutineHandle m_Blast;
};

// The delayed blast the desperate leap leaves behind: a residue whose particles last as long as it does
// and which hits once, 1.5 s after it is shown, for OtherDamageValue over the full circle of its range;
// its buffs pulse and it ends as any residue does.
class Boss_41010_Skill_3_Residue : public ResidueBase {
public:
    static constexpr float BlastDelay = 1.5f;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Routine Blast();

    std::vector<engine::ParticleSystem*> m_Particles;
    engine::RoutineHandle m_Coroutine;
};

// The residues the enemies leave, shown as their rows say. One lives for the whole run once asked for.
class EnemyResidueWorld final : public IEnemySkillWorld {
public:
    static void Install();
    float ShowResidue(int residueId, const engine::Vector3& position, float scale, TargetableObject* attacker,
                      int targetLayer, float durationTime = -1.f) override;
    void ShowClassResidue(const std::string& className, int residueId, const engine::Vector3& position,
                          TargetableObject* attacker, int targetLayer, int otherDamage,
                          const std::vector<int>& applyTypes) override;
};

} // namespace game
