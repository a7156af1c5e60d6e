#pragma once
// The enemy rays: a beam from a point of the enemy's model (its eyes or its ray point) to a travelling
// tip that hits every hero near it each time DamageRate seconds have passed since its last hit. The
// action task waits out the wind-up ("Skill_3_1", started by the tree before the set-up task), then
// shows one ray entity, which runs on its own clock while the enemy turns to face its tip:
// - the ray line goes straight ahead for BurnDis from a point 5 in front of the enemy;
// - the sweeping ray chases the hero squad for KeepTime, standing still within FollowDis of it;
// - the sweeping ray line goes straight ahead too and leaves a blast at every hit, which hits within half
//   the ray's radius DelayBoomTime seconds later.
// The two line skills mark their path with a rectangle for the wind-up, and their action runs while the
// ray burns (BurnDis / Move_Speed seconds after it fires).
#include <array>
#include <memory>
#include <span>

#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/entity/GameEntity.h"

namespace engine {
class LineRenderer;
}

namespace game {

class SkillEffectControl;
struct DamageInfo;

// Every ray entity class, by its registered name: X(class).
#define GAME_SKILL_RAY_ENTITIES(X)                                                                           \
    X(SkillRayEntity)                                                                                        \
    X(SkillRaySweepingEntity)                                                                                \
    X(SkillRayBoomEntity)

// ---- The set-up tasks ----

// The fields the three share; OtherParams: Move_Speed, FollowDis, AttackInterval (the line skills go on
// with BurnDis and DelayBoomTime).
class SetSkillRayBase : public EnemySkillBaseAction {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    // The line skills' straight path; the sweeping ray chases.
    virtual bool IsLine() const { return false; }
    // The bone the beam starts from.
    virtual const char* StartPointName() const { return "RaySweepingPoint"; }
    virtual void PlaySkill_3_2();
    void PlaySkill_3_3();

    // ---- Fields, in order ----
    engine::Ref<engine::GameObject> StarObj;
    engine::Ref<engine::GameObject> TargetObj;
    float Boom_Range = 0.f;
    std::shared_ptr<DamageInfo> Damage;
    float KeepTime = 0.f;
    float Move_Speed = 0.f;
    float FollowDis = 0.f;
    float AttackTime = 0.f;
    float AttackInterval = 0.f;

protected:
    // The start went through: the row, its parameters and a tip that moves.
    bool m_RayReady = false;
};

class SetSkillRaySweepingByEnemy : public SetSkillRayBase {};

class SetSkillRayLineBase : public SetSkillRayBase {
public:
    void OnStart() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;
    bool IsLine() const override { return true; }

    float BurnDis = 0.f;
    float DelayBoomTime = 0.f;
};

class SetSkillRaySweepingLine : public SetSkillRayLineBase {};

class SetSkillRayLine : public SetSkillRayLineBase {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;
    const char* StartPointName() const override { return "eyes_bone"; }
    void PlaySkill_3_2() override;

    // The wind-up's play speed; it fires after the clip's length divided by it.
    float Skill31Scale = 2.f;
};

// ---- The action tasks ----

template <class SetUp> class SkillRayAction : public EnemySkillAction<SetUp> {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void CreateSkillObj();

    bool IsAttacked = false;
    float RunTime = 0.f;
    float RunTimeCount = 0.f;
    engine::Vector3 BeginPos;
    SkillEffectControl* _mSkillEffectControl = nullptr;
};

class SkillRayLine : public SkillRayAction<SetSkillRayLine> {};
class SkillRaySweeping : public SkillRayAction<SetSkillRaySweepingByEnemy> {};
class SkillRaySweepingLine : public SkillRayAction<SetSkillRaySweepingLine> {};

// ---- The entities ----

// The data of every ray entity, fields in order (SkillId: the skill the hits are counted for).
class SkillRaySweepingObjData : public SceneEntityData {
public:
    engine::Ref<engine::GameObject> StartObj;
    engine::Ref<engine::GameObject> TargetObj;
    float Move_Speed = 0.f;
    float Boom_Range = 0.f;
    std::shared_ptr<DamageInfo> Damage;
    float DamageRate = 0.f;
    engine::Ref<engine::GameObject> AttackObj;
    float Time = 0.f;
    float FollowDis = 0.f;
    bool IsLineAttack = false;
    float BurnDis = 0.f;
    engine::Vector3 BeginPos;
    float DelayTime = 0.f;
    int BoomEffectID = 0;
    int LandEffectID = 0;
    int SkillId = 0;
};

class SkillRayBoomData : public SceneEntityData {
public:
    engine::Ref<engine::GameObject> StartObj;
    float WaitBoomTime = 0.f;
    float Boom_Range = 0.f;
    std::shared_ptr<DamageInfo> Damage;
    engine::Ref<engine::GameObject> AttackObj;
    int BoomEffectID = 0;
    int SkillId = 0;
};

// The beam and its tip; moves once a physics step.
class SkillRayEntity : public SceneEntity {
public:
    static constexpr int LineSound = 52213;
    static constexpr int ChaseSound = 52209;
    static constexpr float EffectExtraLife = 4.f;

    void ShowRayEffect(float duration);
    void FollowAttack(float step);
    void LineAttack(float step);
    void SkillDamage();
    void ShowRayBoom();

    const std::shared_ptr<SkillRaySweepingObjData>& Data() const { return m_RayData; }
    engine::LineRenderer* LineRender() const;
    const std::array<engine::Vector3, 2>& Points() const { return point_list; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnPhysicsStep() override;
    // Whether every hit leaves a blast.
    virtual bool LeavesBlasts() const { return false; }
    virtual bool SkipsEffectWithoutId() const { return false; }

    std::shared_ptr<SkillRaySweepingObjData> m_RayData;
    engine::Ref<engine::LineRenderer> m_LineRender;
    std::array<engine::Vector3, 2> point_list{};
    float live_time = 0.f;
    engine::Vector3 endPos;
    int lineSoundID = 0;

private:
    void SetBeam(const engine::Vector3& from, const engine::Vector3& to);
    void TurnAttacker();
    void End();
    bool m_Ended = false;
};

class SkillRaySweepingEntity : public SkillRayEntity {
protected:
    bool LeavesBlasts() const override { return m_RayData != nullptr && m_RayData->IsLineAttack; }
    bool SkipsEffectWithoutId() const override { return true; }
};

// A blast a ray left: waits WaitBoomTime, hits within half the ray's radius and hides.
class SkillRayBoomEntity : public SceneEntity {
public:
    static constexpr const char* Asset = "Skill/RayBoom";
    static constexpr int BoomSound = 52214;
    static constexpr float EffectLife = 6.f;

    void SkillDamage();
    const std::shared_ptr<SkillRayBoomData>& Data() const { return m_BoomData; }

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    std::shared_ptr<SkillRayBoomData> m_BoomData;
    bool m_Done = false;
};

void RegisterRaySkills(bt::TaskRegistry& tasks);

} // namespace game
