#pragma once
// The thrown enemy skills: the thrown object is a skill entity whose class the tree names, so one pair
// of tasks serves many monsters.
// - The aimed lob (ball, stone, the arsonist's 30071): the enemy turns toward its target during the
//   wind-up (at most RotaSpeed degrees a tick, only while the target stays inside the view cone around
//   its starting facing), then at the release fraction of the throwing clip lobs one object on an arc at
//   the target, or straight ahead at the target's distance when the target is out of reach, and marks
//   the landing point for the arc's flight time at the current frame rate. Its hits are blasts.
// - The fan throw: several objects at once, spread over an angle.
// - The plain throw: one object from a start point to the target, with no wind-up and no warning.
// - The poison bottle: one bottle on an arc to the target; the task waits out the skill's duration.
#include <memory>
#include <span>
#include <string>

#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/EnemySkillData.h"

namespace game {

// ---- The aimed lob ----

class SetSkillThrowBallBase : public EnemySkillBaseAction {
public:
    void OnLoad() override;
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    // The fire point's name, the throwing clip and the release moment as a fraction of the clip.
    virtual std::string FirePoint() const = 0;
    virtual std::string Animation() const = 0;
    virtual float ReleaseFraction() const = 0;
    // Whether the thrown object is told its target (the arsonist's fire ball).
    virtual bool GivesTargetTransform() const { return false; }

    // ---- Fields, in order ----
    std::string AssetName;
    std::string ClassName;
    engine::Ref<engine::Transform> StartObj;
    engine::Vector3 TargetPoint;
    SkillDamageCountType DamageType = SkillDamageCountType::NONE;
    float DamageRange1 = 0.f;
    float DamageRange2 = 0.f;
    float MoveSpeed = 0.f;
    std::shared_ptr<DamageInfo> Damage;
    float RollForwardTime = 0.f;
    float RotaSpeed = 6.f;
    float ViewAngle = 120.f;
};

class SetSkillThrowBall : public SetSkillThrowBallBase {
public:
    void Describe(bt::FieldBinder& b) override;
    std::string FirePoint() const override { return FirePointName.Value(); }
    std::string Animation() const override { return SkillAnimationName.Value(); }
    float ReleaseFraction() const override { return StartPro; }

    bt::SharedString FirePointName{"Bip001 R Finger0"};
    bt::SharedString SkillAnimationName{"Skill_2"};
    float StartPro = 0.f;
};

class SetSkillThrowStone : public SetSkillThrowBallBase {
public:
    std::string FirePoint() const override { return "Bip001 R Finger0"; }
    std::string Animation() const override { return "Skill_2"; }
    float ReleaseFraction() const override { return 0.735f; }
};

class SetSkill_30071 : public SetSkillThrowBallBase {
public:
    std::string FirePoint() const override { return "Bip001 R Finger0"; }
    std::string Animation() const override { return "Skill_1"; }
    float ReleaseFraction() const override { return 0.535f; }
    bool GivesTargetTransform() const override { return true; }
};

// Winds up, turning, then releases once; Success once the clip's time has passed.
class SkillThrowBall : public EnemySkillAction<SetSkillThrowBallBase> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    float m_TimeCount = 0.f;
    bool m_IsDamage = false;
    engine::Vector3 m_Forward;

protected:
    void RotateToTarget();
    bool WithInSkillRange() const;
    void SkillDamage();
};

class SkillThrowStone : public SkillThrowBall {};

class Elite_Arsonist;

class Skill_30071 : public SkillThrowBall {
public:
    void OnStart() override;

    Elite_Arsonist* arsonist = nullptr;
};

// ---- The fan throw ----

class SetCommonSkillThrow : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;
    // The authoring hook of a fixed distance (nothing calls it while playing).
    void ChangeValue();

    // ---- Fields, in order ----
    std::string ClassName;
    std::string AssetPathName;
    float EffectAngle = 90.f;
    int EffectDirCount = 3;
    engine::Vector3 StartOffsetPosition;
    float Speed = 0.f;
    float MaxDistance = 0.f;
    float DamageIntervalTime = 0.f;
    float DamageRange1 = 0.f;
    float DamageRange2 = 0.f;
    int SkillDamageType = 0;
    bool FixedDistance = true;
    std::shared_ptr<DamageInfo> damageInfo;
};

// Throws the whole fan when it starts and succeeds on its first tick.
class CommonSkillThrow : public EnemySkillAction<SetCommonSkillThrow> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    Enemy* m_Enemy = nullptr;
    float waitTimeCount = 0.f;

private:
    void OnSkillThrow();
    void CreateOneThrow(const engine::Vector3& direction);
};

// ---- The plain throw ----

class SetSkillCommonThrowByEnemy : public EnemySkillBaseAction {
public:
    void OnLoad() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    // ---- Fields, in order ----
    std::string AssetName;
    std::string ClassName;
    std::string StartPosName;
    float MoveSpeed = 0.f;
    engine::Ref<engine::Transform> StartObj;
    engine::Vector3 StartPos;
    engine::Vector3 TargetPoint;
    SkillDamageCountType DamageType = SkillDamageCountType::NONE;
    float DamageRange1 = 0.f;
    float DamageRange2 = 0.f;
    std::shared_ptr<DamageInfo> Damage;
};

class SkillCommonThrow : public EnemySkillAction<SetSkillCommonThrowByEnemy> {
public:
    bt::Status OnUpdate() override;

private:
    void SkillDamage();
};

// ---- The poison bottle ----

class SetSkillNeurotoxin : public EnemySkillBaseAction {
public:
    static constexpr int SkillRow = 3005;

    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;

    // ---- Fields, in order ----
    float MoveSpeed = 5.f;
    float RotaSpeed = 3.f;
    float MoveDistance = 5.f;
    float Acceleration = 0.f;
    int SkillDamageType = 0;
    float MoveTime = 1.f;
    std::shared_ptr<DamageInfo> damageInfo;
};

class SkillNeurotoxin : public EnemySkillAction<SetSkillNeurotoxin> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    // Turning and walking toward the target while throwing (the trees leave it unused).
    void SkillMove();

    float m_SqrDamageDistance = 0.f;
    float skillTimeCount = 0.f;
    engine::Vector3 transPos;

private:
    void AddThrowThing(const engine::Vector3& direction, const engine::Vector3& targetPos);
};

void RegisterThrowSkills(bt::TaskRegistry& tasks);

} // namespace game
