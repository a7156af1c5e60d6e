#pragma once
// The simplest enemy skills, each a set-up task and the action after it: the common area blast (one
// standard hit around the caster), the blast at a distance ahead, the sand explosion (a hit without the
// row's buffs and obstacle damage), raging fire and adrenaline (the caster buffs itself and holds for the
// skill's time), and raging fire with the boss's phase change.
//
// The phase change locks the boss (neither targetable nor hurtable), asks the battle for its
// phase-change show a second later, takes the raging-fire buff and its clip when the show raises it,
// and ends when the show has ended: the lock lifted, the HP full and the stage-change tip shown. A battle
// that never answers would leave the boss unkillable for good, so ShowAnswerTimeout seconds after the
// request the change ends as if the show had ended: it says so in the log and tells the battle's
// listeners the show's end itself.
#include <map>
#include <memory>
#include <string>

#include "behavior/TaskRegistry.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class SetSkillCommonAOEByEnemy : public EnemySkillBaseAction {};

class SkillCommonAOE : public EnemySkillAction<SetSkillCommonAOEByEnemy> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    float TimeCount = 0.f;
    int DamageCount = 0;
};

class SetSkillAOEByTarget : public EnemySkillBaseAction {
public:
    void OnStart() override;

    float targetDis = 0.f;
};

class SkillAOEByTarget : public EnemySkillAction<SetSkillAOEByTarget> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    float TimeCount = 0.f;
    int DamageCount = 0;
};

class SetSkillSandExplosionByEnemy : public EnemySkillBaseAction {
public:
    void OnStart() override;
};

class SkillSandExplosion : public EnemySkillAction<SetSkillSandExplosionByEnemy> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
};

class SetSkillRagingFire : public EnemySkillBaseAction {};

class SetSkillAdrenaline : public EnemySkillBaseAction {
public:
    static constexpr int FixedSkill = 3003;
    int FixedSkillId() const override { return FixedSkill; }
    void OnStart() override;
};

// The caster gives itself the buff and holds for strictly more than the skill's time.
template <class TSetUp, int BuffId> class SelfBuffSkill : public EnemySkillAction<TSetUp> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    float skillTimeCount = 0.f;
    engine::Vector3 transPos;
};

class SkillRagingFire : public SelfBuffSkill<SetSkillRagingFire, 30101> {
public:
    static constexpr int RagingFireBuff = 30101;
};

class SkillAdrenaline : public SelfBuffSkill<SetSkillAdrenaline, 10901> {
public:
    static constexpr int FireResidue = 1001;
    // A fire residue at the caster while it burns with raging fire.
    void AddResidue();
};

class SkillRagingFire_TimeLine : public EnemySkillAction<SetSkillRagingFire> {
public:
    static constexpr int RagingFireBuff = 30101;
    static constexpr float RequestDelay = 1.f;
    // Seconds after the request without an answer that end the change all the same.
    static constexpr float ShowAnswerTimeout = 10.f;

    void OnStart() override;
    bt::Status OnUpdate() override;

    bool m_IsShowBossEnd = false;
    bool m_IsPlayUp = false;

    // The phase changes a boss ended, by monster id: by the show's answer and by the timeout.
    struct Ended {
        int byAnswer = 0;
        int byTimeout = 0;
    };
    static const std::map<int, Ended>& PhaseChanges();
    static void ResetCounts();

protected:
    void OnSkillEnd() override;

private:
    void OnShowResponse(void* sender, const fw::GameEventArgs& e);
    void Unsubscribe();

    bool m_Listening = false;
    bool m_IsRequested = false;
    float m_Elapsed = 0.f;
};

#define GAME_ENEMY_BLAST_SKILL_TASKS(X)                                                                      \
    X(SetSkillCommonAOEByEnemy)                                                                              \
    X(SkillCommonAOE)                                                                                        \
    X(SetSkillAOEByTarget)                                                                                   \
    X(SkillAOEByTarget)                                                                                      \
    X(SetSkillSandExplosionByEnemy)                                                                          \
    X(SkillSandExplosion)                                                                                    \
    X(SetSkillRagingFire)                                                                                    \
    X(SkillRagingFire)                                                                                       \
    X(SkillRagingFire_TimeLine)                                                                              \
    X(SetSkillAdrenaline)                                                                                    \
    X(SkillAdrenaline)

void RegisterEnemyBlastSkills(bt::TaskRegistry& tasks);

} // namespace game
