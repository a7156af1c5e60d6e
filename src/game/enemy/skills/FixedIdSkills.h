#pragma once
// Skills written for one monster skill each, with no set-up task of their own: a plain strike (30051) and
// a heal of the monsters nearby (30052), which play their own clip, and the arsonist's self-combustion
// below an HP share (30072) and its self-destruction when its target comes within reach (30073), which
// the tree ticks as conditions.
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"

namespace engine {
class GameObject;
}

namespace game {

class DRMonsterSkill;
class Elite_Arsonist;
class Enemy;
struct SkillData;

// The timeline both fixed-id skills share: the record and row of their own id, a release on the first tick
// at or after 1 % of their clip, Running until half a second before the clip ends. An enemy without the
// record of the id logs "没有{0}的数据" as it starts, and the ticks of that run fail.
class FixedIdSkillAction : public EnemySkillBaseAction {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    virtual int OwnSkillId() const = 0;
    virtual const char* Clip() const = 0;
    // The release; true when it went off.
    virtual bool Release() = 0;
    // The rest of the start, on a found record and row; false stops the run.
    virtual bool ReadOwnRow() { return true; }

    // Own fields of the fixed id, apart from the base's (which serve the shared SkillId).
    float SkillTime = 0.f;
    float RollForwardTime = 0.f;
    Enemy* m_Enemy = nullptr;
    SkillData* skillData = nullptr;
    const DRMonsterSkill* DrSkillData = nullptr;
    float m_TimeCount = 0.f;
    bool m_IsDamage = false;

protected:
    bool m_OwnReady = false;
};

class Skill_30051 : public FixedIdSkillAction {
public:
    static constexpr int FixedSkill = 30051;
    int OwnSkillId() const override { return FixedSkill; }
    const char* Clip() const override { return "Skill_1"; }
    bool Release() override { return Attack(); }
    bool ReadOwnRow() override;
    // The base's standard hit at the enemy (the shared SkillId's row and template).
    bool Attack();

    float attackDistance = 0.f;
    engine::Ref<engine::GameObject> m_Target;
};

class Skill_30052 : public FixedIdSkillAction {
public:
    static constexpr int FixedSkill = 30052;
    static constexpr int HealEffect = 10201;
    int OwnSkillId() const override { return FixedSkill; }
    const char* Clip() const override { return "Skill_2"; }
    bool Release() override { return UseSkill(); }
    bool ReadOwnRow() override;
    // Heals the nearest living monsters in range that may be healed, at most maxCount of them.
    bool UseSkill();

    float skillRange = 0.f;
    float addHpPrecent = 0.f;
    float maxCount = 0.f;
};

// The arsonist's self-combustion: below the row's HP share it takes the row's buffs, burns as it walks,
// throws no more fire balls (skill 30071 is removed) and seeks at 1.2 times its run speed.
class Skill_30072 : public bt::Action {
public:
    static constexpr int FixedSkill = 30072;
    static constexpr int FireBallSkill = 30071;
    static constexpr float SeekFactor = 1.2f;

    void OnStart() override;
    bt::Status OnUpdate() override;
    bool UseSkill();

    int SKILLID = FixedSkill;
    const DRMonsterSkill* DrSkillData = nullptr;
    Elite_Arsonist* m_Enemy = nullptr;
    float triggerHpPrecent = 0.f;
    bool isTriggered = false;
};

// The arsonist's self-destruction once the watched object is within the row's SkillRange[0]: the tick of
// the blast fails, the next succeeds.
class Skill_30073 : public bt::Action {
public:
    static constexpr int FixedSkill = 30073;

    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bool UseSkill();
    void BoomSelf();

    int SKILLID = FixedSkill;
    bt::SharedVar<engine::Ref<engine::GameObject>> target;
    const DRMonsterSkill* DrSkillData = nullptr;
    Elite_Arsonist* m_Enemy = nullptr;
    float triggeDistance = 0.f;
    bool isTriggered = false;
};

#define GAME_FIXED_ID_SKILL_TASKS(X)                                                                         \
    X(Skill_30051)                                                                                           \
    X(Skill_30052)                                                                                           \
    X(Skill_30072)                                                                                           \
    X(Skill_30073)

void RegisterFixedIdSkills(bt::TaskRegistry& tasks);

} // namespace game
