/*
 * Drives a boss's attack and clip playback from tree ticks, with countdowns reduced by the frame
 * time. An attack measures its clip and sets the play speed in OnStart, counts down to the hit and
 * then to the end in OnUpdate, and lets AttackDamage choose who is hit and how. Thrown attacks do
 * no damage here: they hand the damage record to a projectile entity. Both tasks find their Enemy
 * on the tree's owner, keep the pointer, and fail their update when there is none.
 */
#include "game/enemy/skills/BossTreeActions.h"

#include <cmath>

#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/data/DRGameEffect.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/enemy/skills/SkillProjectileEntities.h"
#include "game/entity/Attributes.h"
#include "game/entity/BattleContext.h"
#include "game/entity/DamageControl.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"

namespace game {

namespace {

constexpr float AttackCrossFade = 0.1f;
constexpr float EffectLifeTime = 6.f;
constexpr int GuardBehaviour = 1;
constexpr const char* GuardTag = "GuardAttackTarget";
constexpr const char* ObstructionTag = "Obstructions";
constexpr int AxeEffect = 400102;
constexpr int AxeHitEffect = 20010;
constexpr const char* AxeClass = "FlyingAxe";

Enemy* EnemyOf(const bt::Task& task) {
    engine::GameObject* owner = task.Owner();
    return owner != nullptr ? owner->GetComponent<Enemy>() : nullptr;
}

// The fraction is dropped, so an attack of 12.9 hits for 12; an enemy without attributes hits for
// 0.
int AttackOf(const Enemy& enemy) {
    const Attributes* attributes = enemy.Attributes();
    return attributes != nullptr ? static_cast<int>(std::trunc(attributes->GetAttack())) : 0;
}

// Looks on the object itself, then up through its parents, then down through its children, so the
// nearest owner of the hit part wins over anything below it.
DamageControl* DamageControlNear(engine::GameObject& target) {
    if (auto* own = target.GetComponent<DamageControl>()) return own;
    if (auto* parent = target.FindInParents<DamageControl>()) return parent;
    return target.FindInChildren<DamageControl>(true);
}

} // namespace

// ---------------------------------------------------------------- the common attack

void BossCommonAttack::Describe(bt::FieldBinder& b) {
    b.Shared("attackFixSpeed", attackFixSpeed);
    b.Shared("TargetObj", TargetObj);
    b.Value("MoveType", MoveType);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("Acceleration", Acceleration);
    b.Value("MoveDistance", MoveDistance);
    b.Value("AtkType", AtkType);
    b.Value("AttackRange1", AttackRange1);
    b.Value("AttackRange2", AttackRange2);
    b.Value("EffectID", EffectID);
    b.Shared("ActionName", ActionName);
    b.Value("AniType", AniType);
    b.Value("StartPro", StartPro);
    b.Value("IsManualSelectAniName", IsManualSelectAniName);
}

// Without an enemy m_IsSetUp stays false, which lets OnStart try again. Once it succeeds, the
// attack time and the dash's origin are not read again, so later changes to the attack speed do
// not reach this task.
void BossCommonAttack::SetUp() {
    m_Enemy = EnemyOf(*this);
    if (m_Enemy == nullptr) return;
    m_IsSetUp = true;
    const Attributes* attributes = m_Enemy->Attributes();
    m_AttackRate = attributes != nullptr ? attributes->GetAttackSpeed() : 0.f;
    startPos = Owner()->GetTransform().Position();
    m_MoveSpeed = MoveSpeed;
}

void BossCommonAttack::OnLoad() {
    SetUp();
}

void BossCommonAttack::OnStart() {
    // A tree loaded before its enemy was there takes its set-up at the first run.
    if (!m_IsSetUp) SetUp();
    if (m_Enemy == nullptr) {
        fw::Log::Warning("enemy 没有指定");
        return;
    }
    if (IsManualSelectAniName) ActionName.SetValue(m_Enemy->GetAnimationName(AniType));
    // Splits the attack time at the hit: with 2 s and StartPro 0.2, the hit lands after 0.4 s and
    // 1.6 s remain.
    m_RuningTime = m_AttackRate * StartPro;
    m_EndTime = m_AttackRate - m_AttackRate * StartPro;
    const float clip = m_Enemy->AssignAnimationTime(ActionName.Value());
    // Stretches the clip over the attack time: a 1 s clip in a 2 s attack plays at 0.5, times
    // attackFixSpeed. The test avoids dividing by a zero attack time.
    const float speed = m_AttackRate > 0.f ? clip / m_AttackRate * attackFixSpeed.Value() : 0.f;
    m_Enemy->SetPlaySpeed(speed);
    m_Enemy->PlayAnimation(ActionName.Value(), AttackCrossFade);
    m_Enemy->PlaySound(m_Enemy->AttackSoundId, 100);
}

bt::Status BossCommonAttack::OnUpdate() {
    if (m_Enemy == nullptr) return bt::Status::Failure;
    const float dt = engine::Time::DeltaTime();
    engine::Transform& self = m_Enemy->CachedTransform();
    // The distance is tested before the step, so the last step may end a little beyond
    // MoveDistance; after that the boss stays put. Speed grows before it is used: 3 with
    // acceleration 2 over 0.1 s becomes 3.2, a step of 0.32.
    if (MoveType == static_cast<int>(MoveAttackType::MOVE1) &&
        engine::Vector3::Distance(self.Position(), startPos) <= MoveDistance) {
        m_MoveSpeed += Acceleration * dt;
        self.SetPosition(self.Position() + self.Forward() * (m_MoveSpeed * dt));
    }
    if (m_RuningTime > 0.f) {
        m_RuningTime -= dt;
        // The hit lands on the tick that takes the countdown to zero or below. That tick still
        // returns Running, and the second countdown starts on the next one.
        if (m_RuningTime <= 0.f) AttackDamage();
        return bt::Status::Running;
    }
    if (m_EndTime > 0.f) {
        m_EndTime -= dt;
        return bt::Status::Running;
    }
    m_AttackTime = 0.f;
    // OnStart scaled the play speed to this attack; clips played afterwards must not inherit it.
    m_Enemy->SetPlaySpeed(1.f);
    return bt::Status::Success;
}

void BossCommonAttack::OnEnd() {
    // The enemy may be null here when OnStart found none.
    if (m_Enemy != nullptr) m_Enemy->SetPlaySpeed(1.f);
}

// Guard and obstruction targets are handled first and return early, so they get neither the shaped
// hit nor the impact effect, even when no component to damage is found on them.
void BossCommonAttack::AttackDamage() {
    auto hit = std::make_shared<DamageInfo>(m_Enemy);
    hit->Damage = AttackOf(*m_Enemy);
    hit->DamageType = DamageType::NORMAL;
    engine::GameObject* target = TargetObj.Value().Get();
    const BattleModeEnum mode = BattleContext::Current().CurrentBattleMode();
    const EnemyData* data = m_Enemy->GetEnemyData().get();
    const DRMonsterBase* row = data != nullptr ? data->BaseData() : nullptr;
    if (mode == BattleModeEnum::STORY && row != nullptr && row->BehaviorType() == GuardBehaviour &&
        target != nullptr && target->CompareTag(GuardTag)) {
        if (auto* guard = target->FindInParents<TargetableObject>()) {
            // The guard gets its own record, of damage type NONE instead of the NORMAL one built
            // above.
            auto guardHit = std::make_shared<DamageInfo>(m_Enemy);
            guardHit->Damage = AttackOf(*m_Enemy);
            guardHit->DamageType = DamageType::NONE;
            guard->ApplyDamage(guardHit);
        }
        return;
    }
    if (mode == BattleModeEnum::MINIGUN && target != nullptr && target->CompareTag(ObstructionTag)) {
        // An obstruction takes a bare amount through its DamageControl, not a damage record.
        if (DamageControl* control = DamageControlNear(*target))
            control->BeInjure(static_cast<float>(AttackOf(*m_Enemy)));
        return;
    }
    engine::Transform& self = m_Enemy->CachedTransform();
    const int playerLayer = Constant::Layer::PlayerLayerMask();
    // The point hit and the throws need TargetObj; the umbrella and rectangle shapes search the
    // player layer around the boss and work without it.
    switch (static_cast<AttackType>(AtkType)) {
    case AttackType::POINT:
        if (target != nullptr)
            SkillUtility::PointDamage(self.Position(), target->GetTransform(), AttackRange1, AttackRange2,
                                      hit);
        break;
    case AttackType::UMBRELLAR:
        SkillUtility::UmbrellaDamage(self, self.Position(), AttackRange1, AttackRange2, playerLayer, hit,
                                     nullptr, 0);
        break;
    case AttackType::RECTANGLE:
        SkillUtility::RectangleDamage(self, self.Position(), AttackRange1, AttackRange2, playerLayer, hit,
                                      nullptr, 0);
        break;
    case AttackType::THTOWVENOM:
    case AttackType::THTOWACIDMUCUS:
        // Both throws want a target; without one nothing is thrown.
        if (target != nullptr)
            ThrowVenom(hit, *target, static_cast<AttackType>(AtkType) == AttackType::THTOWACIDMUCUS);
        break;
    case AttackType::THTOWAXE:
        if (target != nullptr) ThrowAxe(hit, *target);
        break;
    default:
        break;
    }
    // Reached even when a shape had no target to hit. An EffectID below 1 means no effect.
    if (EffectID >= 1)
        EffectManager::Instance().AddGameEffect(EffectID, EffectLifeTime, self.Position(), 1.f);
}

// The two throws differ in start point, entity class and whether the projectile is given the
// target's transform.
void BossCommonAttack::ThrowVenom(const std::shared_ptr<DamageInfo>& hit, engine::GameObject& target,
                                  bool acidMucus) {
    engine::Transform& self = m_Enemy->CachedTransform();
    const engine::Vector3 targetPos = target.GetTransform().Position();
    auto data = std::make_shared<SkillSingleBaseData>();
    data->Name = "Venom";
    data->AssetName = "Skill/Venom";
    // For a boss at the origin facing +z with +y up, acid mucus starts at (0, 1.2, 1) and the
    // other venom at (0, 0.5, 0).
    data->Position = acidMucus ? self.Position() + self.Forward().Normalized() + self.Up().Normalized() * 1.2f
                               : self.Position() + self.Up().Normalized() * 0.5f;
    data->Rotation = engine::Quaternion::LookRotation(targetPos - self.Position());
    data->TargetLayer = Constant::Layer::PlayerLayerMask();
    // Measured at the moment of the throw, so the range does not grow if the target walks away.
    data->MaxDistance = engine::Vector3::Distance(self.Position(), targetPos);
    data->DamageRange1 = AttackRange1;
    data->DamageRange2 = AttackRange2;
    data->SkillDamageType = 1;
    // MoveSpeed is the projectile's speed here, the same parameter that starts the dash under
    // MOVE1.
    data->Speed = MoveSpeed;
    data->AttackObject = fw::EntityHandle<TargetableObject>(m_Enemy);
    data->TargetPos = targetPos;
    data->damageInfo = hit;
    // Acid mucus gets only the fixed TargetPos; the green venom also gets the transform, which
    // gives the target's current position.
    if (!acidMucus) data->TargetTrans = &target.GetTransform();
    ShowSingleSkillByName(acidMucus ? "SkillAcidMucusEntity" : "SkillGreenVenomEntity", std::move(data));
}

void BossCommonAttack::ThrowAxe(const std::shared_ptr<DamageInfo>& hit, engine::GameObject& target) {
    // The axe is shown by its class's name: a build without the class throws nothing and says so.
    const fw::EntityLogicClass* axe = EntityExtension::FindLogicClass(AxeClass);
    if (axe == nullptr) {
        fw::Log::Warning("boss {0}: no flying axe class to throw", m_Enemy->MonsterId());
        return;
    }
    engine::Transform& self = m_Enemy->CachedTransform();
    auto data = std::make_shared<FlyingAxeData>(AxeEffect);
    data->AssetName = DataTableUtility::GetDRGameEffect(AxeEffect).AssetName();
    data->Position = self.Position() + self.Forward().Normalized() + self.Up().Normalized() * 2.f;
    // Aims one unit above the target's position as it is at the throw.
    data->EndPos = target.GetTransform().Position() + engine::Vector3{0.f, 1.f, 0.f};
    data->Scale = engine::Vector3{1.f, 1.f, 1.f};
    data->LifeTime = 5.f;
    data->Speed = 5.f;
    // Only the boss's turn about the vertical axis is passed on.
    data->Angle = self.EulerAngles().y;
    data->Damage = hit;
    data->HitEffectId = AxeHitEffect;
    data->TargetMask = Constant::Layer::PlayerLayerMask();
    EntityExtension::ShowClass(EntityShow::ShowSpecialFiremanFlyingAxe, *axe, std::move(data));
}

// ---------------------------------------------------------------- playing a clip

void BossPlayAnimation::Describe(bt::FieldBinder& b) {
    b.Value("SelectType", SelectType);
    b.Shared("AnimationName", AnimationName);
    b.Value("CrossFadeDuration", CrossFadeDuration);
    b.Value("StartPro", StartPro);
    b.Value("StartTime", StartTime);
    b.Shared("EndTime", EndTime);
    b.Shared("IsEndNow", IsEndNow);
    b.Shared("IsRunning", IsRunning);
    b.Value("IsManualSelectAniName", IsManualSelectAniName);
}

void BossPlayAnimation::OnStart() {
    // Looked up at each start until it is found, as there is no set-up at load.
    if (m_Enemy == nullptr) m_Enemy = EnemyOf(*this);
    if (m_Enemy == nullptr) {
        fw::Log::Warning("enemy 没有指定");
        return;
    }
    if (IsManualSelectAniName) AnimationName.SetValue(m_Enemy->GetAnimationName(SelectType));
    m_Enemy->PlayAnimation(AnimationName.Value(), CrossFadeDuration);
    durationTime = m_Enemy->AssignAnimationTime(AnimationName.Value());
    // Overwrites any StartTime set in the tree, because OnUpdate uses the field as its countdown.
    // A 2 s clip with StartPro 0.2 gives StartTime 0.4 and leaves 1.6 in EndTime.
    StartTime = durationTime * StartPro;
    EndTime.SetValue(IsEndNow.Value() ? 0.f : durationTime - StartTime);
}

bt::Status BossPlayAnimation::OnUpdate() {
    if (m_Enemy == nullptr) return bt::Status::Failure;
    // The order matters: IsEndNow wins over IsRunning, and while IsRunning is set the countdown
    // below stands still. The tick that uses up StartTime still returns Running, so success comes
    // one tick later.
    if (IsEndNow.Value()) return bt::Status::Success;
    if (IsRunning.Value()) return bt::Status::Running;
    if (StartTime > 0.f) {
        StartTime -= engine::Time::DeltaTime();
        return bt::Status::Running;
    }
    return bt::Status::Success;
}

// SummonMonster adds nothing to EnemySkillBaseAction, so registering it is all it needs here.
void RegisterBossTreeActions(bt::TaskRegistry& tasks) {
    tasks.Register<BossCommonAttack>("GameMain.BossCommonAttack");
    tasks.Register<BossPlayAnimation>("GameMain.BossPlayAnimation");
    tasks.Register<SummonMonster>("GameMain.SummonMonster");
}

} // namespace game
