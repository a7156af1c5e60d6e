#pragma once
// Two ground-area skills of bosses. Quicksand: the caster stands still over a sand pit that drags every
// hero inside it toward its centre, while two waves of stab lines burst out of the caster in a star, each
// wave announced by moving warning marks 2.4 s before it. Desert whirlwind: the caster burrows (neither
// targetable nor hurtable, not moving) while tornadoes wander on the navigation mesh around it, chase a
// hero that comes close and hurt every hero in a circle at a fixed rate; then it resurfaces.
//
// The search for a tornado's place and a tornado's retarget are bounded: a caster whose ring leaves no
// place at least the least distance away puts the tornado at that distance in a random direction, and a
// tornado off every navigation mesh keeps its place (it still hits).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "behavior/TaskRegistry.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/entity/GameEntity.h"

namespace engine {
class NavAgent;
}

namespace game {

class SkillEnemy;
struct DamageInfo;

// ---- Quicksand ----

class SetSkillQuicksandByEnemy : public EnemySkillBaseAction {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    // ---- Fields, in order ----
    float EffectInterval = 0.f;
    // Stab directions of one wave; set by the tree only.
    int EffectDirCount = 0;
    float Speed = 0.f;
    float MaxDistance = 0.f;
    float DamageIntervalTime = 0.f;
    float DamageRange1 = 0.f;
    float DamageRange2 = 0.f;
    int SkillDamageType = 0;
    float Range = 0.f;
    float MoveSpeed = 0.f;
    float AttackRate = 1.f;
    std::shared_ptr<DamageInfo> Damage;
};

class SkillQuicksandAction : public EnemySkillAction<SetSkillQuicksandByEnemy> {
public:
    static constexpr int GroundEffect = 200155;
    static constexpr int RoarEffect = 200153;
    static constexpr float FirstWarning = 2.f;
    static constexpr float WarningLead = 2.4f;

    void OnStart() override;
    bt::Status OnUpdate() override;

    float runTime = 0.f;
    float waitTimeCount = 0.f;
    float rotateAngle = 0.f;
    engine::Vector3 transForward;
    engine::Vector3 CenterPoint;

    // The directions of a wave turned by `offset` degrees: for i = 1 .. count, the forward turned about
    // the world up axis by step x i + offset.
    static std::vector<engine::Vector3> WaveDirections(const engine::Vector3& forward, int count, float step,
                                                       float offset);

private:
    bool m_Started = false;
};

class SkillQuicksandData : public SceneEntityData {
public:
    float MoveSpeed = 0.f;
    int TargetLayer = 0;
    float Range = 0.f;
    // Seconds left; the pit counts it down.
    float Time = 0.f;
    float AttackRate = 0.f;
    std::shared_ptr<DamageInfo> Damage;
};

// The sand pit: once liveTime reaches PullGate (at most once a frame) it moves every hero within its
// range MoveSpeed toward its centre; the step is not scaled by time.
class SkillQuicksand : public SceneEntity {
public:
    static constexpr float PullGate = 0.016f;
    static constexpr int QueryCapacity = 50;

    const std::shared_ptr<SkillQuicksandData>& Data() const { return m_PitData; }

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    void Pull();

    std::shared_ptr<SkillQuicksandData> m_PitData;
    float liveTime = 0.f;
    float attackTime = 0.f;
    float sqrDis = 0.f;
};

// ---- Desert whirlwind ----

class SetSkillDesertWhirlwindByEnemy : public EnemySkillBaseAction {
public:
    static constexpr float LeastTornadoDistance = 3.f;
    // Draws of a tornado's place before it is put at the least distance.
    static constexpr int PlaceDraws = 30;
    static constexpr int TornadoSound = 52109;

    void OnStart() override;
    bt::Status OnUpdate() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    // Plays "Skill_5_2" at half speed.
    void PlayHide();
    // Plays "Skill_5_3" and answers its length.
    float PlayShow();
    // Neither targetable nor hurtable, agent, collider and activity off; and back.
    void PauseState();
    void ResumeState();
    void CreateWhirlwind();
    // A point on the ground within maxDis of the caster and at least minDis from it.
    engine::Vector3 GetRandomPoint(float minDis, float maxDis) const;
    // How many tornadoes a cast of that upper bound makes: from skillNumber - 2 up to (not including)
    // skillNumber, at least 1.
    static int DrawTornadoCount(int skillNumber);

    // ---- Fields, in order ----
    int SkillNumber = 4;
    float SkillRange = 4.f;
    float DamageRange = 4.f;
    float AttackRate = 0.5f;
    float MoveRange = 5.f;
    float MoveSpeed = 1.f;
    float SeekRange = 1.f;
    std::shared_ptr<DamageInfo> skillDamage;
    SkillEnemy* skillEnemy = nullptr;
};

class SkillDesertWhirlwind : public EnemySkillAction<SetSkillDesertWhirlwindByEnemy> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

    float m_LiveTime = 0.f;
    float m_EndTime = 0.f;

protected:
    // Left before it resurfaced (the tree moved on): the caster comes back all the same.
    void OnSkillEnd() override;

private:
    bool m_Paused = false;
};

class SkillWhirlwindData : public SceneEntityData {
public:
    float MoveSpeed = 0.f;
    float MoveRange = 0.f;
    float AttackRate = 0.f;
    float AttackRange = 0.f;
    std::shared_ptr<DamageInfo> AttackDamage;
    float SeekRange = 0.f;
    float Time = 0.f;
    int EffectID = 0;
};

class SkillWhirlwind : public SceneEntity {
public:
    // Radii a retarget tries (MoveRange, then one more each) before the tornado keeps its place.
    static constexpr int RetargetTries = 30;
    static constexpr int SeekCapacity = 10;

    const engine::Vector3& MoveTarget() const { return m_MoveTarget; }
    float MoveTime() const { return m_MoveTime; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    void Retarget();

    std::shared_ptr<SkillWhirlwindData> m_WindData;
    float m_LiveTime = 0.f;
    float m_DurationTime = 0.f;
    engine::Ref<engine::NavAgent> m_NavMesh;
    float m_MoveTime = 0.f;
    engine::Vector3 m_MoveTarget;
};

#define GAME_QUICKSAND_SKILL_TASKS(X)                                                                        \
    X(SetSkillQuicksandByEnemy)                                                                              \
    X(SkillQuicksandAction)                                                                                  \
    X(SetSkillDesertWhirlwindByEnemy)                                                                        \
    X(SkillDesertWhirlwind)

#define GAME_QUICKSAND_SKILL_ENTITIES(X)                                                                     \
    X(SkillQuicksand)                                                                                        \
    X(SkillWhirlwind)

void RegisterQuicksandSkills(bt::TaskRegistry& tasks);

} // namespace game
