#pragma once
// Fire-ball volleys of a boss: the boss plays its attack clip several cycles in a row; in each cycle it
// turns toward its target, then fires at a fixed moment of the cycle. The plain form shows a rectangular
// warning ahead and rolls a fire ball that burns along its path at an interval; the stronger form shows a
// sector warning earlier in the cycle and strikes the area ahead itself. After the last shot the boss
// plays its recovery clip. However the action ends, the boss's play speed is back to 1.
#include <memory>
#include <span>
#include <type_traits>

#include "behavior/TaskRegistry.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/SkillSingleBaseEntity.h"

namespace engine {
class Transform;
}

namespace game {

struct DamageInfo;

// The fields both forms share; OtherParams: cycles, ball speed, ball reach (integers), hit interval, most
// degrees turned a tick, the plain warning's seconds. The ball's shape and ranges are the row's.
class SetSkillFireNegotiationBase : public EnemySkillBaseAction {
public:
    void OnStart() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    // The cycle clip and its play speed.
    virtual const char* CycleClip() const = 0;
    virtual float CycleSpeed() const = 0;
    // Play speed AnimScale, then the cycle clip through the enemy's UseSkill (the skill's cooldown starts).
    void PlayCycle();
    // Play speed 1, then "Skill_3_3" cross-faded over 0.05 s.
    void PlaySkill_3_3();
    engine::Transform* GetFireStartTrans() const { return FireTarns.Get(); }

    int AttackNum = 1;
    float KeepTime = 0.f;
    float AnimScale = 1.f;
    float FireBallMoveSpeed = 7.f;
    float FireBallMaxDistance = 4.f;
    float FireBallDamageRange1 = 2.f;
    float FireBallDamageRange2 = 360.f;
    int FireBallSkillDamageType = 2;
    float DamageIntervalTime = 0.2f;
    std::shared_ptr<DamageInfo> FireBallDamageInfo;
    float RotaSpeed = 0.f;
    float SkillRangeShowTime = 0.f;
    // The model's "Bip001 Prop1", where the fire balls set out.
    engine::Ref<engine::Transform> FireTarns;
};

class SetSkillFireNegotiation : public SetSkillFireNegotiationBase {
public:
    const char* CycleClip() const override { return "Skill_3_1"; }
    float CycleSpeed() const override { return 1.f; }
    void PlaySkill_3_1() { PlayCycle(); }
};

class SetSkillFireNegotiationPlus : public SetSkillFireNegotiationBase {
public:
    const char* CycleClip() const override { return "Skill_6"; }
    float CycleSpeed() const override { return 0.8f; }
    void PlaySkill_6() { PlayCycle(); }
};

// The cycles of both forms; the stronger form warns by a sector after its turning phase, strikes the
// area itself and starts its recovery late in the last cycle.
template <class TSetUp> class FireNegotiationAction : public EnemySkillAction<TSetUp> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    void OnFire();
    void AddOneFireBall();
    void RotateToTarget();

    int m_FireNum = 0;
    float m_FireCount = 0.f;
    float m_SkillTimeCount = 0.f;
    bool m_IsPlayBackRock = false;
    float m_FireTime = 0.f;
    bool m_IsFire = false;
    float m_RotateTime = 0.f;
    bool m_IshowSkillRange = false;
    float m_PlayBackRockTime = 0.f;

protected:
    static constexpr bool IsPlus = std::is_same_v<TSetUp, SetSkillFireNegotiationPlus>;
    bool m_Started = false;
};

class SkillFireNegotiation : public FireNegotiationAction<SetSkillFireNegotiation> {};
class SkillFireNegotiationPlus : public FireNegotiationAction<SetSkillFireNegotiationPlus> {};

// The rolling fire ball: straight ahead, a burn every interval while it rolls (once where it stops when
// its roll is shorter than one interval), over a tenth of a second after its first burn.
class SkillFireBulletEntity : public SkillSingleBaseEntity {
public:
    static constexpr int TrailEffect = 200199;
    static constexpr int HitEffect = 200110;
    static constexpr int RollSound = 50110;
    static constexpr float OverDelay = 0.1f;

    SkillMoveType MoveType() const override { return SkillMoveType::STRAIGHT_LINE; }
    game::SkillDamageType DamageType() const override { return game::SkillDamageType::TIMEINTERVAL; }
    bool IsShowSkillRange() const override { return false; }
    void InitProperty() override;
    void OnApplySkill() override;
    // A guard target the creator named takes the record directly; then the area a unit below the ball.
    void SkillDamage() override;
    void AddFireBallHitEffect();

private:
    engine::Routine OverSoon();
};

#define GAME_VOLLEY_SKILL_TASKS(X)                                                                           \
    X(SetSkillFireNegotiation)                                                                               \
    X(SkillFireNegotiation)                                                                                  \
    X(SetSkillFireNegotiationPlus)                                                                           \
    X(SkillFireNegotiationPlus)

#define GAME_VOLLEY_SKILL_ENTITIES(X) X(SkillFireBulletEntity)

void RegisterVolleySkills(bt::TaskRegistry& tasks);

} // namespace game
