#pragma once
// The missile salvos: a boss fires three salvos of two rockets, one from each launcher of its model
// ("Bone001", then "Bone002" a moment later), while it turns toward its target within a cone around its
// starting facing. Each rocket flies a high arc to a point scattered around where the target stands when
// it is fired, its landing marked by its own sector warning for its flight, and blasts there. The alloy
// mech's missiles and the rocket missiles are one design over a table of constants (MissileStyle).
//
// The salvo runs on the caster, so a salvo begun before the task ends still fires its second rocket,
// unless the caster is dead or gone by then. However the task ends, the caster's play speed is 1.
#include <memory>
#include <span>

#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/EnemySkillData.h"

namespace game {

// What tells one salvo skill from the other.
struct MissileStyle {
    const char* Animation;
    float AnimationSpeedScale;
    // RollForwardTime = clip / scale x RollFraction, divided by the scale once more when RollScaledTwice.
    float RollFraction;
    bool RollScaledTwice;
    bool LogsSetUp;
    // Seconds between salvos before the scale divides them.
    float SalvoInterval;
    // Whether the caster keeps turning once the salvos have begun.
    bool TurnsWhileFiring;
    bool LogsFire;
    int LaunchEffect;
    float RocketGap;
    const char* RocketName;
    const char* RocketAsset;
    bool GivesTargetTransform;
};

class SetSkillMissilesBase : public EnemySkillBaseAction {
public:
    static constexpr const char* FirstLauncher = "Bone001";
    static constexpr const char* SecondLauncher = "Bone002";

    void OnLoad() override;
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    // Param 0: RandomRound.
    std::span<const SkillParamKind> OtherParamKinds() const override;

    virtual const MissileStyle& Style() const = 0;

    // ---- Fields, in order ----
    engine::Ref<engine::Transform> StartObj1;
    engine::Ref<engine::Transform> StartObj2;
    engine::Vector3 TargetPoint;
    SkillDamageCountType DamageType = SkillDamageCountType::NONE;
    float DamageRange1 = 0.f;
    float DamageRange2 = 0.f;
    float MoveSpeed = 0.f;
    std::shared_ptr<DamageInfo> Damage;
    float RollForwardTime = 0.f;
    float RotaSpeed = 6.f;
    float ViewAngle = 120.f;
    float RandomRound = 0.f;
    float AnimationSpeedScale = 0.f;
};

class SetSkillAMMissiles : public SetSkillMissilesBase {
public:
    static const MissileStyle AlloyMech;
    SetSkillAMMissiles() { AnimationSpeedScale = AlloyMech.AnimationSpeedScale; }
    const MissileStyle& Style() const override { return AlloyMech; }
};

class SetSkillRocketRMissile : public SetSkillMissilesBase {
public:
    static const MissileStyle Rockets;
    SetSkillRocketRMissile() { AnimationSpeedScale = Rockets.AnimationSpeedScale; }
    const MissileStyle& Style() const override { return Rockets; }
};

// What a salvo under way needs, shared by the task and the salvo routines it started.
struct MissileSalvoState;

class SkillMissilesAction : public EnemySkillAction<SetSkillMissilesBase> {
public:
    SkillMissilesAction();
    void OnStart() override;
    bt::Status OnUpdate() override;

    // Fires one salvo: the launch effect, a rocket from each launcher with the style's gap between them.
    void FireRocket();
    // The landing point of the last rocket fired.
    const engine::Vector3& TargetPos() const;

    float m_TimeCount = 0.f;
    float m_intervalCount = 0.f;
    bool m_IsDamage = false;
    engine::Vector3 m_Forward;
    int m_AttackNum = 0;
    float m_interval = 1.f;
    bool m_IsCanFire = true;

private:
    void RotateToTarget();

    std::shared_ptr<MissileSalvoState> m_State;
};

class SkillAMMissiles : public SkillMissilesAction {};
class SkilRocketRMissile : public SkillMissilesAction {};

void RegisterMissileSkills(bt::TaskRegistry& tasks);

} // namespace game
