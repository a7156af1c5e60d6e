#pragma once
// The actions of the boss trees.
//
// BossCommonAttack is a boss's plain attack, fitted to its attack speed (the attack's whole time): the
// clip plays at the speed that makes it last that time, the hit lands once StartPro of the time has
// passed and the task succeeds when the time is over. With MOVE1 the boss dashes ahead while it is
// within MoveDistance of where it stood when its tree was built; the dash keeps the speed it gained in
// earlier runs. The hit takes one of six shapes, or a guard target in story battles or an obstruction
// in mini-gun battles, and the impact effect shows at the boss after it.
//
// BossPlayAnimation plays one clip and succeeds after StartPro of it, leaving the rest of the clip's time
// in EndTime for the tasks after it (0 with IsEndNow, which succeeds at once).
//
// SummonMonster is the set-up task of a summoning skill: the summoning itself is the tree's other tasks.
#include <memory>
#include <string>

#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"

namespace engine {
class GameObject;
}

namespace game {

class Enemy;
struct DamageInfo;

enum class MoveAttackType { DONTMOVE = 1, MOVE1 = 2 };
enum class AttackType {
    POINT = 1,
    UMBRELLAR = 2,
    RECTANGLE = 3,
    THTOWVENOM = 4,
    THTOWACIDMUCUS = 5,
    THTOWAXE = 6
};

class BossCommonAttack : public bt::Action {
public:
    void OnLoad() override;
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnEnd() override;
    void Describe(bt::FieldBinder& b) override;

    // ---- Designer parameters, in order ----
    bt::SharedVar<float> attackFixSpeed{1.f};
    bt::SharedVar<engine::Ref<engine::GameObject>> TargetObj;
    int MoveType = static_cast<int>(MoveAttackType::DONTMOVE);
    float MoveSpeed = 0.f;
    float Acceleration = 0.f;
    float MoveDistance = 0.f;
    int AtkType = static_cast<int>(AttackType::POINT);
    float AttackRange1 = 0.f;
    float AttackRange2 = 10.f;
    int EffectID = 0;
    bt::SharedVar<std::string> ActionName;
    int AniType = 0;
    float StartPro = 0.2f;
    bool IsManualSelectAniName = false;

    float CurrentMoveSpeed() const { return m_MoveSpeed; }
    const engine::Vector3& StartPos() const { return startPos; }

private:
    // The enemy, its attack time, the dash's origin and speed: taken once per tree.
    void SetUp();
    void AttackDamage();
    void ThrowVenom(const std::shared_ptr<DamageInfo>& hit, engine::GameObject& target, bool acidMucus);
    void ThrowAxe(const std::shared_ptr<DamageInfo>& hit, engine::GameObject& target);

    Enemy* m_Enemy = nullptr;
    bool m_IsSetUp = false;
    float m_AttackRate = 0.f;
    float m_AttackTime = 0.f;
    float m_RuningTime = 0.f;
    float m_EndTime = 0.f;
    engine::Vector3 startPos;
    float m_MoveSpeed = 0.f;
};

class BossPlayAnimation : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    // ---- Designer parameters, in order ----
    int SelectType = 0;
    bt::SharedVar<std::string> AnimationName;
    float CrossFadeDuration = 0.f;
    float StartPro = 0.2f;
    float StartTime = 0.f;
    bt::SharedVar<float> EndTime;
    bt::SharedVar<bool> IsEndNow;
    bt::SharedVar<bool> IsRunning;
    bool IsManualSelectAniName = false;

private:
    Enemy* m_Enemy = nullptr;
    float durationTime = 0.f;
};

class SummonMonster : public EnemySkillBaseAction {};

void RegisterBossTreeActions(bt::TaskRegistry& tasks);

} // namespace game
