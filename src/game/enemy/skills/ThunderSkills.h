#pragma once
// Boss skills whose hits travel over the ground as skill entities that move straight and strike at a
// fixed interval. Thunder and lightning: two rings of strikes run outward from the caster, the second
// turned 45 degrees against the first. Thunder slash: one fan of strikes runs forward. Ghost sailboat: a
// mark is put beyond the squad, then a ghost boat sails from behind the caster through the squad to the
// mark, hurting along its way; there it breaks, blasts a circle and sinks.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "behavior/TaskRegistry.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/SkillSingleBaseEntity.h"

namespace game {

struct DamageInfo;

// The fields both thunder set-up tasks share after their first one; the tree sets the strikes' count,
// speed, reach and interval, the row their hit.
class SetSkillThunderBase : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;

    virtual const char* Clip1() const = 0;
    virtual const char* Clip2() const = 0;
    void PlayAnimation1();
    void PlayAnimation2();
    // One strike from the point along the direction.
    void ShowStrike(const engine::Vector3& position, const engine::Vector3& direction);

    int EffectDirCount = 0;
    float Speed = 0.f;
    float MaxDistance = 0.f;
    float DamageIntervalTime = 0.f;
    float DamageRange1 = 0.f;
    float DamageRange2 = 0.f;
    int SkillDamageType = 0;
    std::shared_ptr<DamageInfo> damageInfo;
};

class SetSkillThunderAndLightning : public SetSkillThunderBase {
public:
    static constexpr int FixedSkill = 1004;
    int FixedSkillId() const override { return FixedSkill; }
    void Describe(bt::FieldBinder& b) override;
    const char* Clip1() const override { return "Skill_5_1"; }
    const char* Clip2() const override { return "Skill_5_2"; }

    // Seconds between the two rings.
    float EffectInterval = 0.f;
};

class SetSkillThunderSlash : public SetSkillThunderBase {
public:
    static constexpr int FixedSkill = 1005;
    SetSkillThunderSlash() { EffectDirCount = 3; }
    int FixedSkillId() const override { return FixedSkill; }
    void Describe(bt::FieldBinder& b) override;
    const char* Clip1() const override { return "Skill_6_1"; }
    const char* Clip2() const override { return "Skill_6_2"; }

    // The fan's width in degrees.
    float EffectAngle = 90.f;
};

class SkillThunderAndLightning : public EnemySkillAction<SetSkillThunderAndLightning> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    // The directions of a ring turned by `offset` degrees: for i = 1 .. count, the forward turned about
    // the world up axis by 360 / count x i + offset.
    static std::vector<engine::Vector3> RingDirections(const engine::Vector3& forward, int count,
                                                       float offset);

    float waitTimeCount = 0.f;
    float rotateAngle = 0.f;
    engine::Vector3 transForward;
    engine::Vector3 CenterPoint;

private:
    bool m_Started = false;
};

class SkillThunderSlash : public EnemySkillAction<SetSkillThunderSlash> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    // The fan: the forward turned by -angle / 2 about `up`, then by angle / count x i about the world up
    // axis for i = 0 .. count - 1.
    static std::vector<engine::Vector3> FanDirections(const engine::Vector3& forward,
                                                      const engine::Vector3& up, float angle, int count);

    float waitTimeCount = 0.f;

private:
    bool m_Started = false;
};

// A strike that runs along the ground: at each interval the strike effect, and a tenth of a second later
// the standard hit where it then is.
class SkillThunderEntity : public SkillSingleBaseEntity {
public:
    static constexpr float m_WaitTime = 0.1f;

    SkillMoveType MoveType() const override { return SkillMoveType::STRAIGHT_LINE; }
    game::SkillDamageType DamageType() const override { return game::SkillDamageType::TIMEINTERVAL; }
    bool IsShowSkillRange() const override { return false; }
    void OnApplySkill() override;

private:
    engine::Routine Strike();
};

// ---- Ghost sailboat ----

class SetGhostSailboat : public EnemySkillBaseAction {
public:
    void OnStart() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    int BombSkillDamageType = 0;
    std::shared_ptr<DamageInfo> BombDamageInfo;
    float DamageIntervalTime = 0.f;
    float TargetBornRadius = 0.f;
    float ShipMoveSpeed = 0.f;
    float DamageRange1 = 3.f;
    float DamageRange2 = 7.f;
};

class SkillGhostSailboat : public EnemySkillAction<SetGhostSailboat> {
public:
    static constexpr int MarkEffect = 200205;
    static constexpr float MarkShare = 0.41f;
    static constexpr float FireShare = 0.51f;
    // How far behind the caster the boat sets out.
    static constexpr float StartBehind = 10.f;

    void OnStart() override;
    bt::Status OnUpdate() override;

    std::vector<std::string> m_OtherParams;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_EndPos;
    int EffectId = 0;
    float m_SkillTimeCount = 0.f;
    float m_FireTime = 0.f;
    float m_MaskTime = 0.f;
    bool m_IsFire = false;
    bool m_IsMask = false;

private:
    bool PutMark();
    void ShowBoat();
};

// The boat: it hurts along its way every interval; at the mark it breaks ("Broken"), blasts all round,
// waits a second and sinks 6 in 4 s, and then hides.
class SkillGhostSailBoatEntity : public SkillSingleBaseEntity {
public:
    static constexpr int BoatEffect = 200204;
    static constexpr int ArrivalEffect = 200206;
    static constexpr int SailSound = 53108;
    static constexpr int BreakSound = 53109;
    static constexpr float BlastRadius = 4.f;
    static constexpr float SinkDelay = 1.f;
    static constexpr float SinkDepth = 6.f;
    static constexpr float SinkTime = 4.f;

    SkillMoveType MoveType() const override { return SkillMoveType::STRAIGHT_LINE; }
    game::SkillDamageType DamageType() const override { return game::SkillDamageType::TIMEINTERVAL; }
    bool IsShowSkillRange() const override { return false; }
    void OnApplySkill() override;
    void InitProperty() override;

    int MaskEffectId = 0;

protected:
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void Arrive();
    void SkillEndDamage();
    engine::Routine Sink();
};

#define GAME_THUNDER_SKILL_TASKS(X)                                                                          \
    X(SetSkillThunderAndLightning)                                                                           \
    X(SkillThunderAndLightning)                                                                              \
    X(SetSkillThunderSlash)                                                                                  \
    X(SkillThunderSlash)                                                                                     \
    X(SetGhostSailboat)                                                                                      \
    X(SkillGhostSailboat)

#define GAME_THUNDER_SKILL_ENTITIES(X)                                                                       \
    X(SkillThunderEntity)                                                                                    \
    X(SkillGhostSailBoatEntity)

void RegisterThunderSkills(bt::TaskRegistry& tasks);

} // namespace game
