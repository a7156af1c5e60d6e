#pragma once
// The enemies' movement skills:
// - the common jump leaps along an arc, one path point a tick, to land 2 in front of its target and hits
//   there; as a flee jump (IsFlee) it leaps back to where its last jump started when that lies within
//   its release distance (+ 3), and fails otherwise, remembering where it stands instead;
// - the mechanical jump is the same with a crouch ("Skill_2_2_1") before it, the leap at half speed and a
//   hit during its landing clip;
// - the flash turns to its target, blinks FlashDis toward it and forces one of its three follow-ups;
// - the phantom vanishes for DisappearTime, reappears StopDis in front of its target with its
//   after-image trail and forces one of its two follow-ups;
// - the concealed raid burrows for the skill's time, moves under its target, marks the area, bursts up
//   and strikes.
// Every set-up task fails when the enemy's registry or rows lack the skill, so an action never runs on
// the points of an earlier cast. However an action ends, its caster is targetable, hurtable, active and
// visible again, and its play speed is 1.
#include <span>
#include <string>
#include <vector>

#include "behavior/TaskRegistry.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"

namespace game {

// ---- The jumps ----

// What the two jumps share: the path, the landing point and the flee test.
class SetSkillJumpBase : public EnemySkillBaseAction {
public:
    static constexpr float LandAhead = 2.f;
    static constexpr float FleeSlack = 3.f;
    static constexpr int ShortPathPoints = 10;
    static constexpr float ShortPathBelow = 11.f;

    void Describe(bt::FieldBinder& b) override;
    // The number of points of a flight of that length: one a whole unit, 10 below 11.
    static int PathPoints(float distance);
    // Picks the landing point; a flee jump that can be done turns the caster away from the target.
    void PlanJump();
    // The arc toward EndPoint.
    void BuildPath();
    bool Planned() const { return m_Planned; }

    // ---- Fields ----
    float high = 3.f;
    std::vector<engine::Vector3> BezierPoint;
    std::string IdleName;
    int EffectID = 0;
    bt::SharedVar<engine::Vector3> JumpStartPos;
    bt::SharedVar<bool> IsFlee;
    engine::Vector3 StartPoint;
    engine::Vector3 EndPoint;
    float m_Distance = 0.f;
    bool m_IsCanFlee = false;

protected:
    bool m_Planned = false;
};

class SetSkillMechanicalJump : public SetSkillJumpBase {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    float JumpPrepare();
    void JumpIng();
    float JumpEnd();

    float m_PrepareTime = 0.f;

private:
    bool m_Crouched = false;
};

class SetSkillCommonJumpByEnemy : public SetSkillJumpBase {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    void JumpIng();
    float JumpEnd();
    void ResumeState();

    std::string JumpIngName;
    std::string JumpEndName;
};

// The flight and the landing of both jumps.
template <class SetUp> class SkillJumpAction : public EnemySkillAction<SetUp> {
public:
    void OnStart() override;

    int m_Move_pro = 0;
    int m_Move_max = 0;

protected:
    void OnSkillEnd() override;
    // One path point; true once the path is flown.
    bool Fly();

    bool m_Landed = false;
};

class SkillMechanicalJump : public SkillJumpAction<SetSkillMechanicalJump> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    float m_EndTime = 0.f;
    float m_DamageTime = 0.f;

private:
    bool m_Hit = false;
};

class SkillCommonJump : public SkillJumpAction<SetSkillCommonJumpByEnemy> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    float endTime = 0.f;
};

// ---- The blinks ----

class SetSkillBlinkBase : public EnemySkillBaseAction {
public:
    void Describe(bt::FieldBinder& b) override;
    // Forces one of the first `choices` follow-ups, drawn uniformly; a shorter list forces none (logged).
    void SetValidSkill(int choices);

    std::vector<int> nextSkillList;
};

class SetSkillPhantomWithoutATrace : public SetSkillBlinkBase {
public:
    static constexpr int Choices = 2;

    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;
    void SetValidSkill() { SetSkillBlinkBase::SetValidSkill(Choices); }
    void PlayFlashAnimation();

    float StopDis = 1.5f;
    float DisappearTime = 0.3f;
    float playSpeed = 8.f;
};

class SetSkillFlash : public SetSkillBlinkBase {
public:
    static constexpr int FlashRow = 1003;
    static constexpr int Choices = 3;

    int FixedSkillId() const override { return FlashRow; }
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;
    void SetValidSkill() { SetSkillBlinkBase::SetValidSkill(Choices); }

    float FlashDis = 4.f;
};

class SkillPhantomWithoutATrace : public EnemySkillAction<SetSkillPhantomWithoutATrace> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void SelectOneSkillReSet();

    float m_SqrDamageDistance = 0.f;
    float skillTimeCount = 0.f;
    engine::Vector3 transPos;
    bool m_IsDisappear = false;

protected:
    void OnSkillEnd() override;

private:
    // Shows or hides the caster's models and its trail.
    void ShowModels(bool on);
    bool m_Hidden = false;
};

class SkillFlash : public EnemySkillAction<SetSkillFlash> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void SelectOneSkillReSet();

    Enemy* m_Enemy = nullptr;
    float m_SkillTimeCount = 0.f;
};

// ---- The concealed raid ----

class SetSkillConcealedRaid : public EnemySkillBaseAction {
public:
    static constexpr float AttackFraction = 0.572f;

    void OnStart() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    void PlaySkill_6_2();
    void PlaySkill_6_3();
    void ShowSkillRange();
    // Underground: untargetable, unhurtable, no agent, no collider, inactive; and back.
    void PauseState();
    void ResumeState();

    float StartAtkTime = 0.f;
    float DelayShowRangeTime = 0.f;
    float UpTime = 0.f;
};

class SkillConcealedRaid : public EnemySkillAction<SetSkillConcealedRaid> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    float runTime = 0.f;
    float runTimeCount = 0.f;
    float runEndTime = 0.f;
    float runEndTimeCount = 0.f;
    bool m_IsAtked = false;
    bool m_IsShowRange = false;

protected:
    void OnSkillEnd() override;

private:
    bool m_Paused = false;
};

void RegisterJumpSkills(bt::TaskRegistry& tasks);

} // namespace game
