#pragma once
// How a special or elite enemy strengthens the normal enemies around it or calls new ones: the treatment
// heals the nearest normal enemies by a share of their maximum HP and gives them the row's buffs (and, when
// the tree asks, makes them immune to knock-down in their armoured look); the defence durability gives the
// nearest normal enemies durability points; the summon calls monsters of one kind around the caster, one a
// frame, after raising the battle's target count by their number.
#include <span>
#include <vector>

#include "behavior/TaskRegistry.h"
#include "engine/Routine.h"
#include "game/enemy/EnemyType.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"

namespace game {

// OtherParams: the most enemies treated (and, only when IsAddSpeed is on, a speed share nothing reads).
// Without its row the set-up fails, and its action does not run on an earlier cast's values.
class SetSkill_Treatment : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    float skillRange = 0.f;
    float addHpPrecent = 0.f;
    float maxCount = 0.f;
    bt::SharedVar<bool> IsAddSpeed;
    float addSpeedPrecent = 0.f;
    bt::SharedVar<bool> IsAddHp;
    std::vector<int> skillBuffs;
};

// OtherParams: the most enemies given points.
class SetSkill_AddDefDurability : public EnemySkillBaseAction {
public:
    void OnStart() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    float skillRange = 0.f;
    int DefDurability = 0;
    float maxCount = 0.f;
};

class Skill_Treatment : public EnemySkillAction<SetSkill_Treatment> {
public:
    static constexpr int HealEffect = 10201;

    bt::Status OnUpdate() override;
    // The treatment of the normal enemies in range, nearest first; how many were treated.
    int Treat();
};

class Skill_AddDefDurability : public EnemySkillAction<SetSkill_AddDefDurability> {
public:
    static constexpr int CasterEffect = 300423;

    bt::Status OnUpdate() override;
    // The points for the nearest normal enemies in range; how many took them.
    int AddDurability();
};

// The one task of its branch. OtherParams: how many monsters, and their monster row.
class SkillSummonMonster : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    EnemyType callEnemyType = EnemyType::NORMAL;
    std::vector<int> callEnemyIds;
    int m_CreateEnemyNum = 0;
    int m_EnemyId = 0;
};

// A set-up task that adds nothing to the base.
class SetSpecialFiremanSkill1 : public EnemySkillBaseAction {};

#define GAME_SUPPORT_SKILL_TASKS(X)                                                                          \
    X(SetSkill_Treatment)                                                                                    \
    X(Skill_Treatment)                                                                                       \
    X(SetSkill_AddDefDurability)                                                                             \
    X(Skill_AddDefDurability)                                                                                \
    X(SkillSummonMonster)                                                                                    \
    X(SetSpecialFiremanSkill1)

void RegisterSupportSkills(bt::TaskRegistry& tasks);

} // namespace game
