/*
 * Splits close-range skills between a task that loads and holds the values and a task that plays
 * them over the following ticks. The set-up side inherits the loading of the skill's table row,
 * damage template and extra parameters, and the base reports failure when they are unfit. The
 * action side reaches those values through its skillData pointer and keeps its own timers and hit
 * flags. Both tasks outlive a run, so a member initializer holds for the first run alone, and a
 * value that must be fresh needs a line in OnStart. Small shared bases hold what two skills have
 * in common.
 */
#pragma once
// The enemy skills fought at close range, each a set-up task (class "Set" + skill name) and the action
// task after it in the tree (skillData links the set-up task):
//
// - charges: the death chainsaw (a timed charge with repeated hits and, under the raging-fire buff, a
//   fire trail that vanishes all at once), the spin forward and the first bone-saw slash (a pursuing
//   advance hitting at a fixed rate), the death claw and the triple death claw (timed lunges on the
//   skill's clip);
// - lunges: the second bone-saw slash, the reckless slam (fire balls under the raging-fire buff), the
//   lethal forceps, the desperate leap and the scream in pain;
// - the dysmorphism boss's rush (skill 1), heavy hit (skill 2) and quick hit (skill 4);
// - standing strikes: the chop, the heavy slash, the sweep, the hunter's strike, the virus butcher's saw
//   blade and the black fog.
//
// Turning toward the lock target is limited per tree tick, not per second; every other timer counts the
// frame's scaled step. A start resets only what each skill says; the rest (and speeds kept in the
// set-up task's MoveSpeed) carries over into the next run of the same task, as the trees are tuned.
#include <span>
#include <string>

#include "behavior/TaskRegistry.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemyBlastSkills.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/SkillSingleBaseEntity.h"

namespace game {

// ---------------------------------------------------------------- charges

class SetSkillDeathChainsaw : public EnemySkillBaseAction {
public:
    // The base start fills DrSkillData, SkillTime, the damage template and the parameters, so an
    // override has to call it before reading any of them. The same goes for the other set-up
    // starts below.
    void OnStart() override;
    // Has to pass on to the base version, which binds LockTarget and SkillId; without that call
    // both would keep their defaults whatever the tree says.
    void Describe(bt::FieldBinder& b) override;
    // The kinds are matched by position with the row's OtherParams. The base start checks the
    // entries and stores them as floats, to be read back with ParamFloat(0), ParamInt(1) and so
    // on. A row with fewer entries than kinds, or with text of the wrong kind, makes this set-up
    // report Failure, so a change of order here needs the same change in the table.
    std::span<const SkillParamKind> OtherParamKinds() const override;
    void PlayAnimation1();
    void PlayAnimation2();

    float MoveTime = 0.95f;
    // Anything written into this field during a run is still there at the next one, because the
    // set-up task keeps it. A speed that should last for one run belongs in a member of the
    // action.
    float MoveSpeed = 8.f;
    // A limit per tick depends on the tick rate: 3 a tick allows 90 a second at 30 ticks and 180
    // at 60, so a change of rate changes how well the enemy tracks its target.
    float RotaSpeed = 3.f;
    float StopDistance = 1.5f;
    float Acceleration = 0.f;
    // Three hits 0.3 s apart span 0.6 s from first to last, which fits in the default MoveTime of
    // 0.95 s. Five hits would span 1.2 s and no longer fit, so tune the interval, the count and
    // the move time together.
    float AtkInterval = 0.3f;
    int AtkNum = 3;
    float AddResidueIntervalTime = 0.15f;
};

// In this task skillData names the set-up task, not the SkillManager entry that the set-up base
// also calls skillData.
class SkillDeathChainsaw : public EnemySkillAction<SetSkillDeathChainsaw> {
public:
    static constexpr int FireResidue = 2001;
    void OnLoad() override;
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    float m_StopDistance = 0.f;
    bool m_IsLoadStopDistance = false;
    bool m_IsPlayAni2 = false;
    float m_MoveTimer = 0.f;
    float m_AtkTimer = 0.f;
    int m_AtkCount = 0;
    float m_ResidueTimer = 0.f;
    // For the fire trail to vanish all at once, a later piece must live shorter than the first. At
    // one piece every 0.15 s, the third is laid 0.30 s after the first and needs 0.30 s less life.
    float m_ResidueTime = 0.f;
    float m_TimeCount = 0.f;
};

// The spin forward's and the first slash's tree values.
class SetSkillPursuitBase : public EnemySkillBaseAction {
public:
    void Describe(bt::FieldBinder& b) override;

    float MoveSpeed = 5.f;
    float RotaSpeed = 2.f;
    float Acceleration = 0.f;
    float StopDistance = 1.5f;
    // A gap between hits, not a rate: 0.5 s gives two hits a second, and the 0.4 s of the first
    // bone-saw slash gives 2.5.
    float AtkInterval = 0.5f;
};

class SetSkillSpinForward : public SetSkillPursuitBase {
public:
    static constexpr int FixedSkill = 1002;
    // The base start looks up its row by the tree's SkillId and doesn't ask for this id, so the
    // two have to agree if the loaded row is to be the one named here.
    int FixedSkillId() const override { return FixedSkill; }
    void OnStart() override;
    // Replaces the base's readiness test, so a row that the base start refused is caught only if
    // this version checks for it.
    bt::Status OnUpdate() override;
    // This class sits one level deeper than most set-ups, so the call upward has to go through
    // SetSkillPursuitBase. A direct call to EnemySkillBaseAction would leave out the shared
    // pursuit fields.
    void Describe(bt::FieldBinder& b) override;
    void PlayAnimation1();
    void PlayAnimation2();

    std::string ActionName1;
    std::string ActionName2;
};

class SkillSpinForward : public EnemySkillAction<SetSkillSpinForward> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    float m_AtkTimer = 0.f;
    float m_TimeCount = 0.f;
};

class SetSkillBoneSawSlashOne : public SetSkillPursuitBase {
public:
    static constexpr int FixedSkill = 3001;
    int FixedSkillId() const override { return FixedSkill; }
    // Changes the inherited defaults by assignment (RotaSpeed from 2 to 3, AtkInterval from 0.5 to
    // 0.4). Declaring the fields again would create second members that the shared Describe
    // doesn't know. The constructor runs before the tree can bind anything, so values from the
    // tree still come after these.
    SetSkillBoneSawSlashOne() {
        RotaSpeed = 3.f;
        AtkInterval = 0.4f;
    }
    void OnStart() override;
};

class SkillBoneSawSlashOne : public EnemySkillAction<SetSkillBoneSawSlashOne> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    float m_AtkTimer = 0.f;
    float m_TimeCount = 0.f;
};

class SetSkillDeathClaw : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;

    // A tree variable rather than a plain field: the clip name is fetched through Value(), as
    // LockTarget and SkillId are, so it can differ from run to run.
    bt::SharedVar<std::string> SkillAniName;
    float MoveSpeed = 5.f;
    float RotaSpeed = 3.f;
    float StopDistance = 3.f;
    float Acceleration = 0.3f;
    float MoveDistance = 2.5f;
    float MoveStartTime1 = 0.f;
    float MoveTime = 0.f;
    float AtkTime = 0.f;
};

class SkillDeathClaw : public EnemySkillAction<SetSkillDeathClaw> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    bool m_IsMoveOver = false;
    float m_MoveDis = 0.f;
    bool m_IsAtk = false;
    float m_Speed = 0.f;
    float m_TimeCount = 0.f;
    float m_MoveTimer = 0.f;
};

// Has no Describe of its own, and the inherited one can't know the fields added here, so those
// stay 0 until code sets them. New defaults in SetSkillDeathClaw also reach this skill.
class SetSkillDeathClawTripleHit : public SetSkillDeathClaw {
public:
    void OnStart() override;

    float AtkTime1 = 0.f;
    float AtkTime2 = 0.f;
    float AtkTime3 = 0.f;
    float RotateStartTime = 0.f;
    float RotateTime = 0.f;
};

class SkillDeathClawTripleHit : public EnemySkillAction<SetSkillDeathClawTripleHit> {
public:
    // The third hit reaches this much further than the first two.
    static constexpr float ThirdHitReach = 5.f;
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    bool m_IsMoveOver = false;
    bool m_IsAtk1 = false;
    bool m_IsAtk2 = false;
    // SkillDamage has an overload that adds offsets to the row's range, which suits a hit with a
    // longer reach: a row of {3, 60} with an offset of {5} gives {8, 60}. That overload applies
    // the guard shortcut in every battle mode and has no branch for obstructions, unlike the plain
    // one.
    bool m_IsAtk3 = false;
    float m_RotateTimer = 0.f;
    float m_MoveDis = 0.f;
    float m_Speed = 0.f;
    float m_StopDistance = 0.f;
    float m_TimeCount = 0.f;
    float m_MoveTimer = 0.f;
};

// ---------------------------------------------------------------- lunges

class SetSkillBoneSawSlashTwo : public EnemySkillBaseAction {
public:
    static constexpr int FixedSkill = 3002;
    int FixedSkillId() const override { return FixedSkill; }
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;

    float MoveSpeed = 5.f;
    float RotaSpeed = 3.f;
    float StopDistance = 1.5f;
    float Acceleration = 0.f;
    float MoveStartTime1 = 0.f;
    float MoveStartTime2 = 0.f;
    float AtkTime1 = 0.f;
    float AtkTime2 = 0.f;
};

// The two-hit lunge of the second slash and the reckless slam.
class TwoHitLungeState {
protected:
    // Not virtual and not called by the tree, so the start of each action that uses this state has
    // to call it. Otherwise the hit flags of the last run would still be set in the next. A field
    // added below that must not carry over belongs in Reset too.
    void Reset();

    float m_TimeCount = 0.f;
    float m_AtkTimer = 0.f;
    float m_MoveTimer = 0.f;
    // Once a hit's time has passed, a test of the clock alone stays true for the rest of the run.
    // A flag per hit is what keeps it from landing again on every later tick.
    bool m_IsAtk1 = false;
    bool m_IsAtk2 = false;
    bool m_IsResetSpeed = false;
    float m_Speed = 0.f;
    float m_StopDistance = 0.f;
};

// TwoHitLungeState is inherited privately, the default for a class, so its timers and flags can't
// be reached from outside and nobody can delete the task through that base, which has no virtual
// destructor.
class SkillBoneSawSlashTwo : public EnemySkillAction<SetSkillBoneSawSlashTwo>, TwoHitLungeState {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
};

class SetSkillRecklessSlam : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;
    void PlayAnimation1();

    float MoveSpeed = 5.f;
    float RotaSpeed = 3.f;
    float Acceleration = 0.f;
    float MoveDistance = 1.5f;
    float FireBallMoveSpeed = 7.f;
    float FireBallMaxDistance = 4.f;
    float FireBallDamageRange1 = 2.f;
    float FireBallDamageRange2 = 360.f;
    int FireBallSkillDamageType = 1;
    // Null until something fills it. Every holder of the pointer shares one object, so a change
    // made through one is seen by the others; a ball that must keep its own values needs a copy.
    std::shared_ptr<DamageInfo> FireBallDamageInfo;
    float AtkTime1 = 0.f;
    float AtkTime2 = 0.f;
    float MoveStartTime1 = 0.f;
    float MoveStartTime2 = 0.f;
};

class SkillRecklessSlam : public EnemySkillAction<SetSkillRecklessSlam>, TwoHitLungeState {
public:
    // Where a fire ball starts, ahead of the enemy.
    static constexpr float FireBallAhead = 3.f;
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    void ThrowFireBall();
};

class SetSkillLethalForcepsByEnemy : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;

    // The default is 0, where the other lunges in this group start from 5, so a speed has to come
    // from the tree or from code.
    float MoveSpeed = 0.f;
    float StopDistance = 3.f;
    float Acceleration = 0.3f;
    float AtKPrecent1 = 0.31f;
    float AtkPrecent2 = 0.42f;
    float AtkTime1 = 0.f;
    float AtkTime2 = 0.f;
    float MoveStartTime1 = 0.f;
    float MoveStartTime2 = 0.f;
    float MoveEndTime1 = 0.f;
    float MoveEndTime2 = 0.f;
};

class SkillLethalForceps : public EnemySkillAction<SetSkillLethalForcepsByEnemy> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    void HitStep();
    void MoveStep();

    bool m_IsAtk1 = false;
    bool m_IsAtk2 = false;
    // Starts true, unlike the flags around it, so clearing them all to false would lose the
    // first-move case. The initializer covers the first run; a later run needs OnStart to set it
    // again.
    bool m_IsFirstMove = true;
    bool m_IsResetSpeed = false;
    float m_MoveDis = 0.f;
    float m_RunningTime = 0.f;
    float m_MoveTimer = 0.f;
    float m_StartTimer = 0.f;
    float m_AtkTimer = 0.f;
    float m_Speed = 0.f;
    float m_StopDistance = 0.f;
};

class SetSkillDesperateLeap : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;

    float MoveSpeed = 5.f;
    float StopDistance = 1.3f;
    float Acceleration = 0.f;
    float MoveTime = 0.97f;
};

class SkillDesperateLeap : public EnemySkillAction<SetSkillDesperateLeap> {
public:
    // Half a unit beyond ResidueAhead: with the enemy at 0 facing along an axis, the landing point
    // is at 4 and the delayed blast at 3.5.
    static constexpr float LandingAhead = 4.f;
    // Under raging fire the landing leaves a delayed blast this far ahead.
    static constexpr float ResidueAhead = 3.5f;
    static constexpr int LandingResidue = 2002;
    // A class name held as text, which the compiler can't check, so renaming that class has to be
    // matched here.
    static constexpr const char* LandingResidueClass = "Boss_41010_Skill_3_Residue";
    void OnLoad() override;
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    float m_StopDistance = 0.f;
    bool m_IsLoadStopDistance = false;
    float m_RunTimer = 0.f;
    bool m_IsLanded = false;
    float m_TimeCount = 0.f;
};

class SetSkillScreamInPain : public EnemySkillBaseAction {
public:
    void OnStart() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    // This set-up adds no Describe, so the tree can't give this value and 0.15 holds unless code
    // changes it. That is between six and seven intervals a second.
    float AtkInterval = 0.15f;
    float AtkTime = 0.f;
};

class SkillScreamInPain : public EnemySkillAction<SetSkillScreamInPain> {
public:
    // Not the same number as the chainsaw's constant of this name. Each is scoped to its class, so
    // code moved between the two actions would silently pick up the other residue.
    static constexpr int FireResidue = 1001;
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    float m_AtkTimer = 0.f;
    float m_TimeCount = 0.f;
};

// ---------------------------------------------------------------- the dysmorphism boss

class SetDysmorphismSkill_1 : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;
    void PlayAnimation1();
    void PlayAnimation2();
    // Any play speed given to the enemy during the run lasts until the action ends, when
    // EnemySkillActionBase::OnEnd puts it back to 1.
    void SetSAnimationpeed(float speed);

    float MoveSpeed = 0.f;
    float Acceleration = 0.3f;
    float AtKPrecent = 0.55f;
    float AtkTime = 0.f;
    float MoveStartTime = 0.f;
    float MoveEndTime = 0.f;
    float SkillEndTime = 0.f;
};

class DysmorphismSkill_1 : public EnemySkillAction<SetDysmorphismSkill_1> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    void HitStep();

    bool m_IsAtk = false;
    bool m_IsFinish = false;
    bool m_IsResetSpeed = false;
    // True by default, so the first run begins in the rush. A later run begins with whatever the
    // last one left unless OnStart sets it.
    bool m_IsRushing = true;
    float m_MoveDis = 0.f;
    float m_RunningTime = 0.f;
    float m_AtkTimer = 0.f;
    float m_StartTimer = 0.f;
    float m_RushTimer = 0.f;
    float m_EndTimer = 0.f;
    float m_Speed = 0.f;
};

// Skills 2 and 4: one hit one unit ahead at AtkTime, over SkillTime.
class SetDysmorphismSingleHit : public EnemySkillBaseAction {
public:
    void Describe(bt::FieldBinder& b) override;
    // Gives the shared action one call for both skills, although each set-up names its own play
    // method differently. Being pure, it also keeps this base from being created as a task.
    virtual void PlaySkillAnimation() = 0;

    float AtKPrecent = 0.55f;
    // Has to lie below SkillTime for the hit to fall inside the run. SkillTime comes from the row
    // at each start, so a change to the table can move that limit.
    float AtkTime = 0.f;
};

class SetDysmorphismSkill_2 : public SetDysmorphismSingleHit {
public:
    void OnStart() override;
    void PlaySkillAnimation() override { PlayAnimation(); }
    void PlayAnimation();
};

class SetDysmorphismSkill_4 : public SetDysmorphismSingleHit {
public:
    void OnStart() override;
    void PlaySkillAnimation() override { Skill_4_2(); }
    void Skill_4_2();
};

// The bodies aren't in this header, so the source file that defines them has to instantiate them
// for both set-up types, and a further type used elsewhere would fail to link. The base depends on
// TSetUp, so members such as skillData must be written as this->skillData in those bodies.
template <class TSetUp> class DysmorphismSingleHit : public EnemySkillAction<TSetUp> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    void HitStep();

    float m_RunningTime = 0.f;
    float m_AtkTimer = 0.f;
    bool m_IsAtk = false;
};

// A named class per instance gives the task list a plain identifier, which it needs because tasks
// are listed by class name.
class DysmorphismSkill_2 : public DysmorphismSingleHit<SetDysmorphismSkill_2> {};
class DysmorphismSkill_4 : public DysmorphismSingleHit<SetDysmorphismSkill_4> {};

// ---------------------------------------------------------------- standing strikes

class SetSkillChop : public EnemySkillBaseAction {
public:
    static constexpr int FixedSkill = 1001;
    int FixedSkillId() const override { return FixedSkill; }
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;

    float EffectDis = 6.f;
};

class SkillChop : public EnemySkillAction<SetSkillChop> {
public:
    // The effect after the first hit, then the second hit, in seconds after it.
    static constexpr float EffectDelay = 0.2f;
    // Both delays run from the first hit, not from each other: with that hit at 1.0 s, the effect
    // comes at 1.2 s and the second hit at 1.45 s.
    static constexpr float SecondHitDelay = 0.45f;
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    // Being a member, it survives between ticks, so a later step can use the same point even if
    // the enemy has moved since.
    engine::Vector3 m_StartPos;
    float m_Elapsed = 0.f;
    bool m_IsEffect = false;
    bool m_IsSecondHit = false;
    float m_TimeCount = 0.f;
};

class SetSkillJuHeZhan : public EnemySkillBaseAction {
public:
    static constexpr int FixedSkill = 1000;
    int FixedSkillId() const override { return FixedSkill; }
    // With no Describe of its own, this set-up takes only LockTarget and SkillId from the tree.
    void OnStart() override;
};

class SkillJuHeZhan : public EnemySkillAction<SetSkillJuHeZhan> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    float m_TimeCount = 0.f;
};

class SetSkillSweepingByEnemy : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void PlaySkill_2();

    // Neither time is bound to the tree, since this class adds no Describe; both are 0 until code
    // sets them.
    float AtkTime1 = 0.f;
    float AtkTime2 = 0.f;
};

class SkillSweeping : public EnemySkillAction<SetSkillSweepingByEnemy> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    bool m_IsAtk1 = false;
    bool m_IsAtk2 = false;
    float m_RunningTime = 0.f;
};

// Has no set-up class of its own here but reads the common area skill's, so a change to that
// set-up's fields or start also reaches this action.
class EliteHunterSkill1 : public EnemySkillAction<SetSkillCommonAOEByEnemy> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    float TimeCount = 0.f;
    int DamageCount = 0;
    float DamageTime1 = 0.f;
    float DamageTime2 = 0.f;
};

class SetSkillVirusButcher : public EnemySkillBaseAction {
public:
    static constexpr int FixedSkill = 3004;
    int FixedSkillId() const override { return FixedSkill; }
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;

    // At a steady 10 units a second over a MaxDistance of 10, the blade flies for 1 s and strikes
    // at about 1.1 s, StrikeDelay included.
    float Speed = 10.f;
    float MaxDistance = 10.f;
    float DamageIntervalTime = 0.1f;
    float DamageRange1 = 0.f;
    float DamageRange2 = 0.f;
    // Inside this class the member hides the type game::SkillDamageType, so code here has to write
    // the type with its namespace.
    int SkillDamageType = 0;
    std::shared_ptr<DamageInfo> damageInfo;
};

class SkillVirusButcher : public EnemySkillAction<SetSkillVirusButcher> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    engine::Vector3 m_StartPos;
    float m_TimeCount = 0.f;
};

// The virus butcher's saw blade: flies straight for its distance, then strikes where it stopped a tenth
// of a second later and hides.
class SkillBoneSawEntity : public SkillSingleBaseEntity {
public:
    static constexpr float StrikeDelay = 0.1f;
    SkillMoveType MoveType() const override { return SkillMoveType::STRAIGHT_LINE; }
    game::SkillDamageType DamageType() const override { return game::SkillDamageType::MOVEEND; }
    bool IsShowSkillRange() const override { return false; }
    void OnApplySkill() override;
    void InitProperty() override;

protected:
    void OnUpdate(float elapse, float realElapse) override;

private:
    // Tells the flight from the wait after it, which m_WaitTimer measures against StrikeDelay.
    bool m_IsWaiting = false;
    float m_WaitTimer = 0.f;
};

// The black fog: one cloud of residue 2004 at the elite per run.
class Elite3SKill1 : public EnemySkillBaseAction {
public:
    static constexpr int FogResidue = 2004;
    // The whole skill is this one task, with no action after it. It keeps the base start, so its
    // row is still looked up. A result of Running would bring the tree back here on the next tick,
    // so the cloud must not be made again then.
    bt::Status OnUpdate() override;
};

// Every set-up task and action of the close-range skills, by class name.
#define GAME_ENEMY_MELEE_SKILL_TASKS(X)                                                                      \
    X(SetSkillDeathChainsaw)                                                                                 \
    X(SkillDeathChainsaw)                                                                                    \
    X(SetSkillSpinForward)                                                                                   \
    X(SkillSpinForward)                                                                                      \
    X(SetSkillBoneSawSlashOne)                                                                               \
    X(SkillBoneSawSlashOne)                                                                                  \
    X(SetSkillDeathClaw)                                                                                     \
    X(SkillDeathClaw)                                                                                        \
    X(SetSkillDeathClawTripleHit)                                                                            \
    X(SkillDeathClawTripleHit)                                                                               \
    X(SetSkillBoneSawSlashTwo)                                                                               \
    X(SkillBoneSawSlashTwo)                                                                                  \
    X(SetSkillRecklessSlam)                                                                                  \
    X(SkillRecklessSlam)                                                                                     \
    X(SetSkillLethalForcepsByEnemy)                                                                          \
    X(SkillLethalForceps)                                                                                    \
    X(SetSkillDesperateLeap)                                                                                 \
    X(SkillDesperateLeap)                                                                                    \
    X(SetSkillScreamInPain)                                                                                  \
    X(SkillScreamInPain)                                                                                     \
    X(SetDysmorphismSkill_1)                                                                                 \
    X(DysmorphismSkill_1)                                                                                    \
    X(SetDysmorphismSkill_2)                                                                                 \
    X(DysmorphismSkill_2)                                                                                    \
    X(SetDysmorphismSkill_4)                                                                                 \
    X(DysmorphismSkill_4)                                                                                    \
    X(SetSkillChop)                                                                                          \
    X(SkillChop)                                                                                             \
    X(SetSkillJuHeZhan)                                                                                      \
    X(SkillJuHeZhan)                                                                                         \
    X(SetSkillSweepingByEnemy)                                                                               \
    X(SkillSweeping)                                                                                         \
    X(EliteHunterSkill1)                                                                                     \
    X(SetSkillVirusButcher)                                                                                  \
    X(SkillVirusButcher)                                                                                     \
    X(Elite3SKill1)

// The shared bases and the saw blade entity are absent from the list above because they aren't
// tasks a tree can name. A new skill needs both its set-up and its action listed. Since tasks are
// known by class name, renaming a class also changes what the tree files must say.
void RegisterEnemyMeleeSkills(bt::TaskRegistry& tasks);

} // namespace game
