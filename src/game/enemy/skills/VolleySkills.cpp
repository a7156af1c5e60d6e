/*
 * Repeats a boss attack over several animation cycles through one action template with two
 * variants: the plain one launches a fire ball per shot, the plus one damages an area in front of
 * the boss directly. The set-up task works out the cycle length, the number of shots and one
 * damage record, and has to start before the action, which reads them through skillData. Within a
 * cycle the boss first turns to its target and then fires once; when no shots are left the
 * recovery clip plays. A separate countdown over the whole cast decides when the action succeeds.
 */
#include "game/enemy/skills/VolleySkills.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/SoundComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BuffUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/SkillManager.h"
#include "game/entity/TargetableObject.h"

namespace game {

namespace {

// The shares are parts of one cycle, KeepTime. In a cycle of 2 s the turning ends at 0.9 s, the
// plain shot falls at 1.32 s and the plus blow at 1.6 s. The plus warning starts when the turning
// ends and lasts 0.6 s, until about 1.5 s, so RotateShare and PlusWarningShare together have to
// stay below PlusFireShare for it to end before the blow.
constexpr float PlainFireShare = 0.66f;
constexpr float PlusFireShare = 0.8f;
constexpr float RotateShare = 0.45f;
constexpr float PlusWarningShare = 0.3f;
constexpr float PlusRecoveryShare = 0.95f;
constexpr const char* RecoveryClip = "Skill_3_3";
constexpr const char* FirePoint = "Bip001 Prop1";

} // namespace

// ---- Set-up tasks ----

std::span<const SkillParamKind> SetSkillFireNegotiationBase::OtherParamKinds() const {
    // Static, because the returned span only points to the array and would outlive a local one.
    static constexpr std::array kinds{SkillParamKind::Int,   SkillParamKind::Int,   SkillParamKind::Int,
                                      SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Float};
    return kinds;
}

void SetSkillFireNegotiationBase::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady() || !RequireSkillRange(2)) return;
    Enemy& enemy = *GetSelf();
    FireTarns = CustomExtension::FindChildByName(&enemy.CachedTransform(), FirePoint);
    // Read before KeepTime, which is divided by it, so it must not be 0.
    AnimScale = CycleSpeed();
    AttackNum = ParamInt(0);
    FireBallMoveSpeed = ParamFloat(1);
    FireBallMaxDistance = ParamFloat(2);
    DamageIntervalTime = ParamFloat(3);
    RotaSpeed = ParamFloat(4);
    SkillRangeShowTime = ParamFloat(5);
    FireBallDamageRange1 = DrSkillData->SkillRange()[0];
    FireBallDamageRange2 = DrSkillData->SkillRange()[1];
    FireBallSkillDamageType = DrSkillData->SkillRangeType();
    // A clip of 2 s played at speed 1.25 gives a cycle of 1.6 s.
    KeepTime = enemy.AssignAnimationTime(CycleClip()) / AnimScale;
    // Three such cycles and a recovery clip of 1.2 s make 4.8 + 1.2 = 6 s. The recovery time is
    // not divided, since PlaySkill_3_3 sets the play speed back to 1.
    SkillTime = KeepTime * static_cast<float>(AttackNum) + enemy.AssignAnimationTime(RecoveryClip);
    FireBallDamageInfo = std::make_shared<DamageInfo>(&enemy);
    FireBallDamageInfo->BuffList = BuffUtility::GetBuffDataList(DrSkillData->SkillBuff(), &enemy);
    FireBallDamageInfo->Damage = GetSKillDamageValue();
}

void SetSkillFireNegotiationBase::PlayCycle() {
    Enemy* enemy = GetSelf();
    if (enemy == nullptr) return;
    // This has to be the speed KeepTime was divided by, or the shots would drift away from the
    // movements of the clip.
    enemy->SetPlaySpeed(AnimScale);
    enemy->UseSkill(SkillId.Value(), enemy->CachedTransform().Position(), CycleClip());
}

void SetSkillFireNegotiationBase::PlaySkill_3_3() {
    Enemy* enemy = GetSelf();
    if (enemy == nullptr) return;
    enemy->SetPlaySpeed(1.f);
    enemy->PlayAnimation(RecoveryClip, 0.05f);
}

// ---- Action tasks ----

template <class TSetUp> void FireNegotiationAction<TSetUp>::OnStart() {
    TSetUp* setUp = this->skillData;
    // The result is kept because OnUpdate has to fail after a start without a ready set-up or a
    // caster; the counters below are not set then.
    m_Started = setUp != nullptr && setUp->IsReady() && setUp->GetSelf() != nullptr;
    if (!m_Started) return;
    m_IsPlayBackRock = false;
    // The shots are counted down on a copy, so AttackNum in the set-up stays whole.
    m_FireNum = setUp->AttackNum;
    m_FireCount = 0.f;
    m_SkillTimeCount = setUp->SkillTime;
    m_FireTime = setUp->KeepTime * (IsPlus ? PlusFireShare : PlainFireShare);
    m_RotateTime = setUp->KeepTime * RotateShare;
    m_IshowSkillRange = false;
    m_IsFire = false;
    // The branch not taken is dropped at compile time, so PlaySkill_6 need exist only in the plus
    // set-up and PlaySkill_3_1 only in the plain one.
    if constexpr (IsPlus) {
        m_PlayBackRockTime = setUp->KeepTime * PlusRecoveryShare;
        setUp->PlaySkill_6();
    } else {
        setUp->PlaySkill_3_1();
    }
}

template <class TSetUp> bt::Status FireNegotiationAction<TSetUp>::OnUpdate() {
    if (!m_Started || this->skillData == nullptr) return bt::Status::Failure;
    TSetUp& setUp = *this->skillData;
    Enemy* enemy = setUp.GetSelf();
    if (enemy == nullptr || enemy->IsDeaded()) return bt::Status::Failure;
    // From the shot to the end of the cycle this flag holds back turning and firing, which keeps
    // it to one shot a cycle and the facing fixed after it.
    if (!m_IsFire) {
        // Turning also needs a shot to be left, so the boss keeps its facing during recovery.
        const bool turning = m_FireNum > 0 && std::fabs(m_FireCount) <= m_RotateTime;
        if (turning) {
            RotateToTarget();
        } else if constexpr (IsPlus) {
            // Shown in the first update after the turning, when the facing is settled. The centre,
            // 3 units ahead, is the one OnFire later damages, so the two have to be changed
            // together.
            if (!m_IshowSkillRange) {
                m_IshowSkillRange = true;
                const engine::Transform& self = enemy->CachedTransform();
                SkillUtility::ShowSkillRange(SkillDamageCountType::SECTOR, setUp.KeepTime * PlusWarningShare,
                                             self.Position() + self.Forward() * 3.f,
                                             setUp.FireBallDamageRange1, setUp.FireBallDamageRange2,
                                             self.Forward());
            }
        }
        if (m_FireNum > 0 && std::fabs(m_FireCount) >= m_FireTime) {
            m_FireNum -= 1;
            OnFire();
            m_IsFire = true;
        }
    }
    const float dt = engine::Time::DeltaTime();
    m_FireCount += dt;
    // The new cycle starts from 0 and drops what the frame ran over. Clearing both flags here
    // allows the next turn, warning and shot.
    if (m_FireCount >= setUp.KeepTime) {
        m_FireCount = 0.f;
        m_IsFire = false;
        m_IshowSkillRange = false;
    }
    if (!m_IsPlayBackRock && m_FireNum < 1) {
        // The plain attack recovers right after its last shot: in a 2 s cycle the count is already
        // about 1.32, far above 0.01. The plus attack waits until 1.9 s, so that the blow's
        // movement is nearly played out.
        const bool due = IsPlus ? m_FireCount > m_PlayBackRockTime : std::fabs(m_FireCount) > 0.01f;
        if (due) {
            m_IsPlayBackRock = true;
            setUp.PlaySkill_3_3();
        }
    }
    // The whole cast runs on its own countdown from SkillTime, so it ends on time whatever the
    // cycle count shows.
    m_SkillTimeCount -= dt;
    if (m_SkillTimeCount > 0.f) return bt::Status::Running;
    // The cycle may have changed the play speed, so it is put back before the next action uses the
    // caster.
    enemy->SetPlaySpeed(1.f);
    return bt::Status::Success;
}

template <class TSetUp> void FireNegotiationAction<TSetUp>::RotateToTarget() {
    TSetUp& setUp = *this->skillData;
    Enemy* enemy = setUp.GetSelf();
    engine::GameObject* target = setUp.LockTarget.Value().Get();
    if (enemy == nullptr || target == nullptr) return;
    engine::Transform& self = enemy->CachedTransform();
    engine::Vector3 toTarget = target->GetTransform().Position() - self.Position();
    // Only the level part counts, so the boss never tilts. A target straight above or below leaves
    // nothing to turn to, and the next test returns.
    toTarget.y = 0.f;
    if (toTarget.SqrMagnitude() <= 0.f) return;
    const float angle =
        CommonUtility::AngleSigned(self.Forward(), toTarget.Normalized(), engine::Vector3::up);
    // RotaSpeed is the most one call may turn: with a limit of 4, an angle of 30 turns by 4 and an
    // angle of -3 by -3, which ends the turn without passing the target. It must not be negative,
    // as std::clamp needs its lower bound first.
    self.Rotate(engine::Vector3::up, std::clamp(angle, -setUp.RotaSpeed, setUp.RotaSpeed));
}

template <class TSetUp> void FireNegotiationAction<TSetUp>::OnFire() {
    TSetUp& setUp = *this->skillData;
    Enemy* enemy = setUp.GetSelf();
    if (enemy == nullptr) return;
    const engine::Transform& self = enemy->CachedTransform();
    // The plus blow does its damage in this call; the plain shot only shows its lane and leaves
    // the damage to the ball.
    if constexpr (IsPlus) {
        setUp.SkillDamage(self, self.Position() + self.Forward() * 3.f);
    } else {
        // The lane is drawn 1.5 longer than the ball's reach, so a reach of 10 shows 11.5.
        SkillUtility::ShowSkillRange(SkillDamageCountType::RECTANGLE, setUp.SkillRangeShowTime,
                                     self.Position() + self.Forward() * 3.f + self.Right() * 0.2f,
                                     setUp.FireBallMaxDistance + 1.5f, setUp.FireBallDamageRange2,
                                     self.Forward());
        AddOneFireBall();
    }
}

template <class TSetUp> void FireNegotiationAction<TSetUp>::AddOneFireBall() {
    TSetUp& setUp = *this->skillData;
    Enemy* enemy = setUp.GetSelf();
    if (enemy == nullptr) return;
    const engine::Transform& self = enemy->CachedTransform();
    const engine::Transform* start = setUp.GetFireStartTrans();
    auto data = std::make_shared<SkillSingleBaseData>();
    data->Name = "FireBullet";
    data->AssetName = "Skill/FireBall";
    // The ball appears 2 units ahead of the fire point, or of the caster's own position when there
    // is no such point.
    data->Position = (start != nullptr ? start->Position() : self.Position()) + self.Forward() * 2.f;
    data->Rotation = engine::Quaternion::LookRotation(self.Forward());
    data->TargetLayer = setUp.TargetLayer;
    data->MaxDistance = setUp.FireBallMaxDistance;
    data->DamageRange1 = setUp.FireBallDamageRange1;
    data->DamageRange2 = setUp.FireBallDamageRange2;
    data->SkillDamageType = setUp.FireBallSkillDamageType;
    data->Speed = setUp.FireBallMoveSpeed;
    // One record for every ball of the run.
    data->damageInfo = setUp.FireBallDamageInfo;
    data->SkillId = setUp.SkillId.Value();
    data->ApplyDamageObjectTypes = setUp.GetDrSkillApplyObjectTypes();
    data->DamageIntervalTime = setUp.DamageIntervalTime;
    EntityExtension::Show<SkillFireBulletEntity>(EntityShow::ShowSingleSKill, std::move(data));
}

// The template's bodies stand in this source file, so other files can link only to the variants
// instantiated here; a further set-up type needs its own line.
template class FireNegotiationAction<SetSkillFireNegotiation>;
template class FireNegotiationAction<SetSkillFireNegotiationPlus>;

// ---- The fire ball ----

void SkillFireBulletEntity::InitProperty() {
    SkillSingleBaseEntity::InitProperty();
    EffectManager::Instance().AddGameEffect(TrailEffect, 5.f, CachedTransform().Position(),
                                            engine::Vector3(1.f, 1.f, 1.f), this, nullptr, true);
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, RollSound);
}

void SkillFireBulletEntity::OnApplySkill() {
    SkillDamage();
    // The damage is done first, and the ball stays for OverDelay before SkillOver ends it.
    KeepRoutine(StartRoutine(OverSoon()));
}

engine::Routine SkillFireBulletEntity::OverSoon() {
    co_await engine::WaitSeconds{OverDelay};
    SkillOver();
}

void SkillFireBulletEntity::SkillDamage() {
    if (!m_SkillData) return;
    const SkillSingleBaseData& data = *m_SkillData;
    if (engine::Transform* target = data.TargetTrans.Get();
        target != nullptr && target->GetGameObject().CompareTag("GuardAttackTarget"))
        if (auto* guard = target->GetGameObject().FindInParents<TargetableObject>();
            guard != nullptr && data.damageInfo) {
            // The guard is hit and counted directly; the area damage below runs whether or not
            // there was one.
            guard->ApplyDamage(data.damageInfo);
            EnemySkillTally::CountHit(data.SkillId);
        }
    // The area is measured from one unit below the ball, so a ball at height 1 strikes around
    // height 0.
    SkillSingleBaseEntity::SkillDamage(CachedTransform().Position() - engine::Vector3::up);
}

void SkillFireBulletEntity::AddFireBallHitEffect() {
    const engine::Transform& self = CachedTransform();
    // The effect gets a position and rotation but no owner, unlike the trail in InitProperty,
    // which is handed this ball.
    auto data = std::make_shared<GameEffectData>(HitEffect);
    data->Position = self.Position();
    data->Rotation = self.Rotation();
    data->LifeTime = 5.f;
    EffectManager::Instance().AddGameEffect(data);
}

void RegisterVolleySkills(bt::TaskRegistry& tasks) {
// The name string is built from the class name, so renaming a task class changes the name it is
// registered under.
#define GAME_REGISTER_VOLLEY_TASK(Name) tasks.Register<Name>("GameMain." #Name);
    GAME_VOLLEY_SKILL_TASKS(GAME_REGISTER_VOLLEY_TASK)
#undef GAME_REGISTER_VOLLEY_TASK
}

} // namespace game
