/*
 * Divides each stab skill into a set-up task, which reads the skill's parameters and can launch a
 * stab, and an action task, which decides when to launch and when to finish. A launch packs its
 * values into a routine run by the enemy, so the warning, wait, hit, effect and sound go on
 * without the task. The action tasks fail until their set-up is ready, so it has to start first,
 * and all three finish through EndTick. The travelling entities stand apart from this: their base
 * class moves them, and they supply only the effect.
 */
#include "game/enemy/skills/StabSkills.h"

#include <array>

#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/PhysicsUtility.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/SkillManager.h"

namespace game {

namespace {

constexpr float StabEffectLife = 3.f;

void PlaySound(int soundId) {
    // 0 stands for no sound, which is what the dysmorphism skill's kind carries.
    if (soundId == 0) return;
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, soundId);
}

// One stab at a point: the warning, the wait, the hit with the skill's own template, the effect, the
// sound. The values are its own, so a later start of the task changes nothing of a stab under way.
struct Stab {
    engine::Vector3 point;
    float warning = 0.f;
    float wait = 0.f;
    float range = 0.f;
    std::shared_ptr<DamageInfo> damage;
    std::vector<int> objects;
    int effectId = 0;
    int soundId = 0;
    int skillId = 0;
};

// The stab is taken by value because the routine is suspended after its caller has returned. The
// host stays a reference, which relies on the routine being run by that same enemy.
engine::Routine RunStab(Enemy& host, Stab stab) {
    // Marked with the same point, range and full 360 degrees as the hit below, so the warned
    // circle is the struck circle; change both together.
    SkillUtility::ShowSkillRange(SkillDamageCountType::SECTOR, stab.warning, stab.point, stab.range, 360.f,
                                 engine::Vector3::zero);
    co_await engine::WaitSeconds{stab.wait};
    // Struck at the stored point, not where the hero stands now, so leaving the circle during the
    // wait avoids the hit.
    const int damaged =
        SkillUtility::UmbrellaDamage(host.CachedTransform(), stab.point, stab.range, 360.f,
                                     Constant::Layer::PlayerLayerMask(), stab.damage, &stab.objects, 0);
    for (int i = 0; i < damaged; ++i)
        EnemySkillTally::CountHit(stab.skillId);
    // The effect and the sound follow whether or not the hit damaged anything.
    if (stab.effectId > 0)
        EffectManager::Instance().AddGameEffect(stab.effectId, StabEffectLife, stab.point, 1.f);
    PlaySound(stab.soundId);
}

// The stabs keep to their schedule (i x interval after the first) whatever the frame time.
engine::Routine RunStabSeries(SetDysmorphismSkill_3& setUp, int count, float interval) {
    // Total time since the first stab, kept across the loop so that late frames are caught up.
    // With interval 0.1 and frames of 0.25, stab 0 starts at once, stabs 1 and 2 both start at
    // 0.25, and stab 3 at 0.5. The set-up is held by reference and must outlive the series.
    float elapsed = 0.f;
    for (int i = 0; i < count; ++i) {
        while (elapsed < interval * static_cast<float>(i)) {
            co_await engine::NextFrame{};
            elapsed += engine::Time::DeltaTime();
        }
        setUp.StartStab();
    }
}

} // namespace

// ---- The set-up tasks ----

void SetSkillStabBase::OnStart() {
    EnemySkillBaseAction::OnStart();
    // Holds the scattered points of the current run only.
    StabPoints.clear();
    Enemy* enemy = GetSelf();
    m_SkillEffectControl =
        enemy != nullptr ? enemy->GetGameObject().FindInChildren<SkillEffectControl>(true) : nullptr;
    // Falls back to the enemy's own object when the child search finds nothing. With no control at
    // all, stabs use effect 0 and show none.
    if (m_SkillEffectControl == nullptr && enemy != nullptr)
        m_SkillEffectControl = enemy->GetGameObject().GetComponent<SkillEffectControl>();
}

void SetSkillStabBase::StartStab() {
    Enemy* enemy = GetSelf();
    if (enemy == nullptr || DrSkillData == nullptr) return;
    const std::vector<float>& range = DrSkillData->SkillRange();
    // A range list with fewer than two entries gives a reach of 0.
    const float reach = range.size() > 1 ? range[1] : 0.f;
    engine::GameObject* target =
        PhysicsUtility::FindNearestGameObject(enemy->CachedTransform().Position(), reach,
                                              static_cast<uint32_t>(Constant::Layer::PlayerLayerMask()));
    // With nobody in reach the launch is dropped silently: it is not retried, and the caller's
    // loop still counts it.
    if (target == nullptr) return;
    const StabKind kind = Kind();
    Stab stab;
    const engine::Vector3 at = target->GetTransform().Position();
    if (kind.scattered) {
        const engine::Vector2 r = engine::Random::InsideUnitCircle() * MaxDis;
        // Scattered on the ground plane with height forced to 0. With MaxDis 3, a draw of (0.5,
        // -0.5) and a hero at (10, 1, 20), the point is (11.5, 0, 18.5). An unscattered stab keeps
        // the hero's own height.
        stab.point = {at.x + r.x, 0.f, at.z + r.y};
        StabPoints.push_back(stab.point);
    } else {
        stab.point = at;
    }
    // The marker may outlast the wait: 0.3 with an extra 0.1 shows it for 0.4 seconds while the
    // hit falls at 0.3.
    stab.warning = WaitTime + kind.extraWarning;
    stab.wait = WaitTime;
    stab.range = AttackRange;
    stab.damage = m_Damage;
    stab.objects = DrSkillData->SkillObject();
    stab.effectId =
        m_SkillEffectControl != nullptr ? m_SkillEffectControl->GetEffectIDbySkillName(kind.effectClip) : 0;
    stab.soundId = kind.soundId;
    stab.skillId = SkillId.Value();
    enemy->StartRoutine(RunStab(*enemy, std::move(stab)));
}

void SetSkillStabBase::PlayStartAnimation() {
    if (Enemy* enemy = GetSelf()) enemy->PlayAnimation(StartClip(), 0.f);
}

float SetSkillStabBase::PlayEndAnimation() {
    Enemy* enemy = GetSelf();
    // A length of 0 lets EndTick succeed in the same tick when there is no enemy to animate.
    if (enemy == nullptr) return 0.f;
    enemy->PlayAnimation(EndClip(), 0.f);
    return enemy->AssignAnimationTime(EndClip());
}

std::span<const SkillParamKind> SetSkillStabAttackByEnemy::OtherParamKinds() const {
    // Static because the returned span only points at the array. The order must match the indices
    // and types that OnStart reads, here and in the two set-ups below.
    static constexpr std::array kinds{SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Float};
    return kinds;
}

void SetSkillStabAttackByEnemy::OnStart() {
    SetSkillStabBase::OnStart();
    // When the base start did not make the task ready, the parameters are not read, and the action
    // task fails on the same test.
    if (!IsReady()) return;
    WaitTime = ParamFloat(0);
    AttackRate = ParamFloat(1);
    AttackRange = ParamFloat(2);
}

std::span<const SkillParamKind> SetSkillConcentrateStabAttack::OtherParamKinds() const {
    static constexpr std::array kinds{SkillParamKind::Float, SkillParamKind::Int, SkillParamKind::Float,
                                      SkillParamKind::Float};
    return kinds;
}

void SetSkillConcentrateStabAttack::OnStart() {
    SetSkillStabBase::OnStart();
    if (!IsReady()) return;
    WaitTime = ParamFloat(0);
    StabNum = ParamInt(1);
    AttackRange = ParamFloat(2);
    MaxDis = ParamFloat(3);
}

std::span<const SkillParamKind> SetDysmorphismSkill_3::OtherParamKinds() const {
    static constexpr std::array kinds{SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Int,
                                      SkillParamKind::Float, SkillParamKind::Float};
    return kinds;
}

void SetDysmorphismSkill_3::OnStart() {
    SetSkillStabBase::OnStart();
    if (!IsReady()) return;
    WaitTime = ParamFloat(0);
    IntervalTime = ParamFloat(1);
    StabNum = ParamInt(2);
    AttackRange = ParamFloat(3);
    MaxDis = ParamFloat(4);
    // The run lasts two plays of the start clip: a clip of 1.5 seconds gives 3. The literal has to
    // stay the clip StartClip names.
    if (Enemy* enemy = GetSelf()) SkillTime = 2.f * enemy->AssignAnimationTime("Skill_3_2");
}

// ---- The action tasks ----

template <class SetUp> bt::Status SkillStabActionBase<SetUp>::EndTick() {
    // The clip starts on the first call and the same tick already counts down: a 1 second clip at
    // 0.25 seconds a frame succeeds on the fourth call. The template is defined in this source
    // file, so only classes implemented here can use it.
    if (!m_EndStarted) {
        m_EndStarted = true;
        m_EndTime = this->skillData->PlayEndAnimation();
    }
    m_EndTime -= engine::Time::DeltaTime();
    return m_EndTime <= 0.f ? bt::Status::Success : bt::Status::Running;
}

void SkillStabAttack::OnStart() {
    m_RunTime = 0.f;
    m_StabTime = 0.f;
    // Task objects can be started again, and without the reset a second run would skip its end
    // clip.
    ResetEnd();
    if (skillData != nullptr) skillData->PlayStartAnimation();
}

bt::Status SkillStabAttack::OnUpdate() {
    if (skillData == nullptr || !skillData->IsReady()) return bt::Status::Failure;
    if (m_RunTime < skillData->SkillTime) {
        const float dt = engine::Time::DeltaTime();
        m_RunTime += dt;
        m_StabTime += dt;
        // The first stab comes a full AttackRate after the start, not at once. The timer restarts
        // from zero, so a rate of 0.5 with frames of 0.2 stabs every 0.6 seconds.
        if (m_StabTime >= skillData->AttackRate) {
            m_StabTime = 0.f;
            skillData->StartStab();
        }
        return bt::Status::Running;
    }
    return EndTick();
}

void SkillConcentrateStabAttack::OnStart() {
    m_WaitCount = 0.f;
    m_IsStab = false;
    m_RunTime = 0.f;
    ResetEnd();
    if (skillData != nullptr) skillData->PlayStartAnimation();
}

bt::Status SkillConcentrateStabAttack::OnUpdate() {
    if (skillData == nullptr || !skillData->IsReady()) return bt::Status::Failure;
    const float dt = engine::Time::DeltaTime();
    if (m_RunTime < skillData->SkillTime) {
        m_RunTime += dt;
        return bt::Status::Running;
    }
    if (!m_IsStab) {
        m_IsStab = true;
        // Each launch looks for the nearest hero again and draws its own offset; as all share one
        // WaitTime, the burst strikes together.
        for (int i = 0; i < skillData->StabNum; ++i)
            skillData->StartStab();
    }
    // Holds the end clip back until the burst has had its wait. Counting begins in the tick of the
    // burst itself.
    if (m_WaitCount < skillData->WaitTime) {
        m_WaitCount += dt;
        return bt::Status::Running;
    }
    return EndTick();
}

void DysmorphismSkill_3::OnStart() {
    m_WaitCount = 0.f;
    m_IsStab = false;
    m_RunTime = 0.f;
    ResetEnd();
    if (skillData != nullptr) skillData->PlayStartAnimation();
}

bt::Status DysmorphismSkill_3::OnUpdate() {
    if (skillData == nullptr || !skillData->IsReady()) return bt::Status::Failure;
    // Set even when no enemy is found, so the series is started at most once a run. It then keeps
    // its own time, separate from the run time below.
    if (!m_IsStab) {
        m_IsStab = true;
        if (Enemy* enemy = skillData->GetSelf())
            enemy->StartRoutine(RunStabSeries(*skillData, skillData->StabNum, skillData->IntervalTime));
    }
    if (m_RunTime < skillData->SkillTime) {
        m_RunTime += engine::Time::DeltaTime();
        return bt::Status::Running;
    }
    return EndTick();
}

// ---- The stab entities ----

void SkillStabEntity::OnApplySkill() {
    // The position is taken now and passed by value, because the entity travels on during the
    // delay. Keeping the routine lets a hide cancel it.
    KeepRoutine(StartRoutine(HitAt(CachedTransform().Position())));
}

engine::Routine SkillStabEntity::HitAt(engine::Vector3 position) {
    co_await engine::WaitSeconds{HitDelay};
    PlaySound(52211);
    SkillDamage(position);
    // Comes after the hit: raised earlier, it could let an entity whose move has ended hide, which
    // would stop this routine before it struck.
    SkillOver();
}

void SkillStabRangeShowEntity::OnApplySkill() {
    fw::Log::Warning("添加特效");
    EffectManager::Instance().AddGameEffect(200156, 6.f, CachedTransform().Position(), 1.f);
    // Nothing is delayed here, so after the first interval only the move keeps the entity shown.
    SkillOver();
}

void RegisterStabSkills(bt::TaskRegistry& tasks) {
    // The strings are the names the tasks are registered under, so they have to stay the same if a
    // C++ class is renamed.
    tasks.Register<SetSkillStabAttackByEnemy>("GameMain.SetSkillStabAttackByEnemy");
    tasks.Register<SetSkillConcentrateStabAttack>("GameMain.SetSkillConcentrateStabAttack");
    tasks.Register<SetDysmorphismSkill_3>("GameMain.SetDysmorphismSkill_3");
    tasks.Register<SkillStabAttack>("GameMain.SkillStabAttack");
    tasks.Register<SkillConcentrateStabAttack>("GameMain.SkillConcentrateStabAttack");
    tasks.Register<DysmorphismSkill_3>("GameMain.DysmorphismSkill_3");
}

} // namespace game
