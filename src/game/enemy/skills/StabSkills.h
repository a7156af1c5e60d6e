#pragma once
// Spikes out of the ground under the squad: the enemy marks a round area at (or scattered around) the
// nearest hero within SkillRange[1], waits, then hits everything in the circle with the skill's own
// template, shows the model's stab effect and plays the stab's sound. The stab attack stabs every
// AttackRate seconds while it runs; the concentrated stab bursts StabNum stabs at the end of its
// wind-up; the dysmorphism boss's third skill stabs StabNum times, IntervalTime apart, from its start.
// The stab entities travel along the ground: one hits a tenth of a second after each interval, the
// other only shows an effect.
#include <span>
#include <vector>

#include "behavior/TaskRegistry.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/SkillSingleBaseEntity.h"

namespace game {

class SkillEffectControl;

// What one stab does: the point and the warning time, and the effect and sound after the hit.
struct StabKind {
    bool scattered = false;
    float extraWarning = 0.f;
    const char* effectClip = "";
    int soundId = 0;
};

// The fields and the one stab the three set-up tasks share.
class SetSkillStabBase : public EnemySkillBaseAction {
public:
    void OnStart() override;

    virtual StabKind Kind() const = 0;
    virtual const char* StartClip() const { return "Skill_4_2"; }
    virtual const char* EndClip() const { return "Skill_4_3"; }

    // Starts one stab, hosted by the enemy (it outlives the task).
    void StartStab();
    void PlayStartAnimation();
    // Plays the end clip and answers its length.
    float PlayEndAnimation();

    // ---- Fields ----
    float WaitTime = 0.3f;
    float AttackRange = 0.f;
    float MaxDis = 0.f;
    int StabNum = 0;
    std::vector<engine::Vector3> StabPoints;
    SkillEffectControl* m_SkillEffectControl = nullptr;
};

class SetSkillStabAttackByEnemy : public SetSkillStabBase {
public:
    void OnStart() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;
    StabKind Kind() const override { return {false, 0.1f, "Skill_4_2", 52107}; }

    float AttackRate = 0.f;
};

class SetSkillConcentrateStabAttack : public SetSkillStabBase {
public:
    void OnStart() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;
    StabKind Kind() const override { return {true, 0.f, "Skill_4_2", 52111}; }
};

class SetDysmorphismSkill_3 : public SetSkillStabBase {
public:
    SetDysmorphismSkill_3() { WaitTime = 1.f; }
    void OnStart() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;
    StabKind Kind() const override { return {true, 0.f, "Skill_3_2", 0}; }
    const char* StartClip() const override { return "Skill_3_2"; }
    const char* EndClip() const override { return "Skill_3_3"; }

    float IntervalTime = 0.1f;
};

// The end of the three: the end clip plays once, and the task succeeds once its length has passed.
template <class SetUp> class SkillStabActionBase : public EnemySkillAction<SetUp> {
protected:
    bt::Status EndTick();
    void ResetEnd() {
        m_EndStarted = false;
        m_EndTime = 0.f;
    }

    float m_RunTime = 0.f;
    float m_EndTime = 0.f;
    bool m_EndStarted = false;
};

class SkillStabAttack : public SkillStabActionBase<SetSkillStabAttackByEnemy> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    float m_StabTime = 0.f;
};

class SkillConcentrateStabAttack : public SkillStabActionBase<SetSkillConcentrateStabAttack> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    float m_WaitCount = 0.f;
    bool m_IsStab = false;
};

class DysmorphismSkill_3 : public SkillStabActionBase<SetDysmorphismSkill_3> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    float m_WaitCount = 0.f;
    bool m_IsStab = false;
};

// Travels straight; every interval it takes its place and hits there a tenth of a second later.
class SkillStabEntity : public SkillSingleBaseEntity {
public:
    static constexpr float HitDelay = 0.1f;

    SkillMoveType MoveType() const override { return SkillMoveType::STRAIGHT_LINE; }
    game::SkillDamageType DamageType() const override { return game::SkillDamageType::TIMEINTERVAL; }
    bool IsShowSkillRange() const override { return false; }
    void OnApplySkill() override;

private:
    engine::Routine HitAt(engine::Vector3 position);
};

// Travels straight and shows the stab's warning effect at every interval.
class SkillStabRangeShowEntity : public SkillSingleBaseEntity {
public:
    SkillMoveType MoveType() const override { return SkillMoveType::STRAIGHT_LINE; }
    game::SkillDamageType DamageType() const override { return game::SkillDamageType::TIMEINTERVAL; }
    bool IsShowSkillRange() const override { return false; }
    void OnApplySkill() override;
};

void RegisterStabSkills(bt::TaskRegistry& tasks);

} // namespace game
