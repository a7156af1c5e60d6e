/*
 * Carries out the thrown skills, each as a set-up task that gathers the values and an action task
 * that reads them through skillData. The action fills a SkillSingleBaseData, begun by ThrowData,
 * and hands it to ShowSingleSkillByName with the class name of the object to make. A set-up must
 * therefore have run before its action: the lob and the plain throw fill target point, ranges and
 * damage in OnUpdate, the fan and the bottle prepare their damage in OnStart. The DamageInfo is
 * passed on by shared pointer, so the set-up and its thrown objects look at the same one.
 */
#include "game/enemy/skills/ThrowSkills.h"

#include <algorithm>
#include <cmath>

#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/EliteKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/SkillSingleBaseEntity.h"
#include "game/entity/BuffUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

namespace {

// Given to each thrown object by ThrowData, whichever throw it belongs to; BottleLift serves the
// poison bottle alone.
constexpr float ThrowArcHeight = 2.f;
constexpr float BottleLift = 1.3f;

// Looks the target up afresh on each call, since the locked object can be gone between two ticks.
// Callers must handle null, which here means that there is nothing to aim at.
engine::Transform* TargetOf(const bt::SharedVar<engine::Ref<engine::GameObject>>& lockTarget) {
    engine::GameObject* target = lockTarget.Value().Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

// Cuts blanks at both ends and keeps those inside, so " Bip001 Head " gives "Bip001 Head". A text
// of blanks alone gives an empty string; it has to return early, because substr with npos as its
// start would throw.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The range numbers and shape of the row, as the throws hand them to their objects.
void ReadRange(const DRMonsterSkill& row, SkillDamageCountType& type, float& first, float& second) {
    // The row may hold fewer than two numbers. A missing one is written as 0, so nothing from an
    // earlier cast stays in the set-up: a row with only 3.5 gives 3.5 and 0.
    type = static_cast<SkillDamageCountType>(row.SkillRangeType());
    const std::vector<float>& range = row.SkillRange();
    first = range.size() > 0 ? range[0] : 0.f;
    second = range.size() > 1 ? range[1] : 0.f;
}

// A new object of a throw, from the set-up task's target layer, skill id and hit objects.
std::shared_ptr<SkillSingleBaseData> ThrowData(EnemySkillBaseAction& setUp, const char* name) {
    // Sets only what the throws have in common. Start position, speed, damage and attacker are
    // left to the caller, which must fill them before showing the object.
    auto data = std::make_shared<SkillSingleBaseData>();
    data->Name = name;
    data->BezierHight = ThrowArcHeight;
    data->TargetLayer = setUp.TargetLayer;
    data->SkillId = setUp.SkillId.Value();
    data->ApplyDamageObjectTypes = setUp.GetDrSkillApplyObjectTypes();
    return data;
}

// The attacker handle is set in either case; the attacker's object data only on request and when
// there is an enemy. The fan throw passes false and leaves AttackerData as it was built.
void FromEnemy(SkillSingleBaseData& data, Enemy* enemy, bool withData) {
    data.AttackObject = fw::EntityHandle<TargetableObject>(enemy);
    if (withData && enemy != nullptr) data.AttackerData = enemy->GetObjectData();
}

} // namespace

// ---- The aimed lob ----

void SetSkillThrowBallBase::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("AssetName", AssetName);
    b.Value("ClassName", ClassName);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("RotaSpeed", RotaSpeed);
    b.Value("ViewAngle", ViewAngle);
}

void SetSkillThrowBall::Describe(bt::FieldBinder& b) {
    SetSkillThrowBallBase::Describe(b);
    b.Shared("FirePointName", FirePointName);
    b.Shared("SkillAnimationName", SkillAnimationName);
    b.Value("StartPro", StartPro);
}

void SetSkillThrowBallBase::OnLoad() {
    // Finds the fire point once, when the tree loads. If there is no owner or no such child,
    // StartObj stays empty and SkillDamage falls back to the enemy's own position.
    engine::GameObject* owner = Owner();
    if (owner == nullptr) return;
    StartObj =
        engine::Ref<engine::Transform>(CustomExtension::FindChildByName(&owner->GetTransform(), FirePoint()));
}

void SetSkillThrowBallBase::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady() || GetSelf() == nullptr) return;
    // The duration comes from the throwing clip, and the release moment is a share of it: a clip
    // of 2 s with the stone's 0.735 releases at 1.47 s.
    SkillTime = GetSelf()->AssignAnimationTime(Animation());
    RollForwardTime = SkillTime * ReleaseFraction();
}

bt::Status SetSkillThrowBallBase::OnUpdate() {
    const bt::Status status = EnemySkillBaseAction::OnUpdate();
    if (status != bt::Status::Success || DrSkillData == nullptr) return status;
    // Without a target the point of the last successful update stays, and SkillDamage uses it to
    // get a throwing distance.
    if (engine::Transform* target = TargetOf(LockTarget)) TargetPoint = target->Position();
    Damage = m_Damage;
    ReadRange(*DrSkillData, DamageType, DamageRange1, DamageRange2);
    return bt::Status::Success;
}

// Keeps the facing at the start of the cast. Both the turning and the reach test measure the view
// cone from it, so turning during the wind-up does not move the cone along.
void SkillThrowBall::OnStart() {
    m_TimeCount = 0.f;
    m_IsDamage = false;
    if (skillData != nullptr && skillData->GetSelf() != nullptr)
        m_Forward = skillData->GetSelf()->CachedTransform().Forward();
}

bt::Status SkillThrowBall::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    m_TimeCount += engine::Time::DeltaTime();
    if (m_TimeCount < skillData->RollForwardTime) {
        // Turning stops at the release moment, so the enemy holds its facing for the rest of the
        // clip.
        RotateToTarget();
    } else if (!m_IsDamage) {
        // The flag limits the cast to one object. Because release is tested before the end of the
        // clip, a single long frame that passes both times still throws before the task succeeds.
        m_IsDamage = true;
        SkillDamage();
    }
    return m_TimeCount < skillData->SkillTime ? bt::Status::Running : bt::Status::Success;
}

void SkillThrowBall::RotateToTarget() {
    engine::Transform* target = TargetOf(skillData->LockTarget);
    if (target == nullptr) return;
    engine::Transform& self = skillData->GetSelf()->CachedTransform();
    const engine::Vector3 toTarget = target->Position() - self.Position();
    // A target on the same spot gives no direction to turn to.
    if (toTarget.SqrMagnitude() <= 0.f) return;
    // With a ViewAngle of 120 the target is followed up to 60 degrees to either side of the
    // starting facing; at 61 the enemy stops turning.
    if (engine::Vector3::Angle(m_Forward, toTarget) > skillData->ViewAngle * 0.5f) return;
    const float angle =
        CommonUtility::AngleSigned(self.Forward(), toTarget.Normalized(), engine::Vector3::up);
    // The limit is in degrees per tick and is not scaled by the frame time. With 6, a target 20
    // degrees to the side takes four ticks: 6, 6, 6 and 2. It must not be negative, or the bounds
    // given to clamp would be reversed.
    const float limit = skillData->RotaSpeed;
    self.Rotate(engine::Vector3::up, std::clamp(angle, -limit, limit), engine::Space::World);
}

// True when the target is both near enough and inside the starting cone. With a reach of 6 and a
// ViewAngle of 120, a target 5 away at 50 degrees passes, but at 70 degrees it fails. It reads
// GetSelf() unchecked and relies on the null test in OnUpdate.
bool SkillThrowBall::WithInSkillRange() const {
    engine::Transform* target = TargetOf(skillData->LockTarget);
    if (target == nullptr) return false;
    const engine::Vector3 toTarget = target->Position() - skillData->GetSelf()->CachedTransform().Position();
    const float reach = skillData->SkillReleaseDis_Max();
    return toTarget.SqrMagnitude() <= reach * reach &&
           engine::Vector3::Angle(m_Forward, toTarget) <= skillData->ViewAngle * 0.5f;
}

void SkillThrowBall::SkillDamage() {
    SetSkillThrowBallBase& setUp = *skillData;
    Enemy* enemy = setUp.GetSelf();
    engine::Transform& self = enemy->CachedTransform();
    engine::Transform* target = TargetOf(setUp.LockTarget);
    const engine::Vector3 targetPos = target != nullptr ? target->Position() : setUp.TargetPoint;
    // Out of reach or out of the cone, the lob keeps the target's distance but goes along the
    // current facing: a target 8 away to the side gives a point 8 straight ahead. With no target,
    // the distance to TargetPoint is used instead.
    const engine::Vector3 aim =
        WithInSkillRange()
            ? targetPos
            : self.Position() + self.Forward().Normalized() * (targetPos - self.Position()).Magnitude();
    // A model without its fire point throws from where the enemy stands.
    engine::Transform* fire = setUp.StartObj.Get();
    const engine::Vector3 from = fire != nullptr ? fire->Position() : self.Position();
    // The arc's flight at this frame's step: it advances Speed / (10 x distance) a frame.
    const float distance = (aim - from).Magnitude();
    // Frames needed times the length of one frame. At distance 10, speed 5 and a 0.02 s frame, the
    // arc advances 0.05 a frame, so 20 frames or 0.4 s. A speed of 0 gives 0 instead of a division
    // by zero.
    const float warning =
        setUp.MoveSpeed > 0.f ? engine::Time::DeltaTime() * 10.f * distance / setUp.MoveSpeed : 0.f;
    SkillUtility::ShowSkillRange(SkillDamageCountType::SECTOR, warning, aim, setUp.DamageRange1,
                                 setUp.DamageRange2, engine::Vector3::zero);
    // The lob's own template turns into a blast; the set-up task builds a new one at its next start.
    if (setUp.Damage) setUp.Damage->DamageType = game::DamageType::BOOM;
    auto data = ThrowData(setUp, "ThrowBall");
    data->AssetName = setUp.AssetName;
    data->Position = from;
    data->TargetPos = aim;
    if (setUp.GivesTargetTransform() && target != nullptr)
        data->TargetTrans = engine::Ref<engine::Transform>(target);
    data->Speed = setUp.MoveSpeed;
    data->DamageRange1 = setUp.DamageRange1;
    data->DamageRange2 = setUp.DamageRange2;
    data->SkillDamageType = static_cast<int>(setUp.DamageType);
    data->damageInfo = setUp.Damage;
    FromEnemy(*data, enemy, true);
    ShowSingleSkillByName(setUp.ClassName, std::move(data));
}

void Skill_30071::OnStart() {
    // The base start comes first, as it resets the timer and the release flag. The cast gives null
    // for an enemy of another kind, so arsonist must be tested before use.
    SkillThrowBall::OnStart();
    arsonist = skillData != nullptr ? dynamic_cast<Elite_Arsonist*>(skillData->GetSelf()) : nullptr;
}

// ---- The fan throw ----

void SetCommonSkillThrow::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("ClassName", ClassName);
    b.Value("AssetPathName", AssetPathName);
    b.Value("EffectAngle", EffectAngle);
    b.Value("EffectDirCount", EffectDirCount);
    // The offset is bound as three separate floats. The damage ranges and SkillDamageType are not
    // bound, because OnStart takes them from the skill row.
    b.Value("StartOffsetX", StartOffsetPosition.x);
    b.Value("StartOffsetY", StartOffsetPosition.y);
    b.Value("StartOffsetZ", StartOffsetPosition.z);
    b.Value("Speed", Speed);
    b.Value("MaxDistance", MaxDistance);
    b.Value("DamageIntervalTime", DamageIntervalTime);
    b.Value("FixedDistance", FixedDistance);
}

void SetCommonSkillThrow::OnStart() {
    EnemySkillBaseAction::OnStart();
    Enemy* enemy = GetSelf();
    if (!IsReady() || enemy == nullptr) return;
    // Without a fixed distance, the flight length is measured anew at each start, from the enemy
    // to where the target stands then. If there is no target, MaxDistance keeps its earlier value.
    if (!FixedDistance)
        if (engine::Transform* target = TargetOf(LockTarget))
            MaxDistance = (target->Position() - enemy->CachedTransform().Position()).Magnitude();
    SkillDamageCountType type = SkillDamageCountType::NONE;
    ReadRange(*DrSkillData, type, DamageRange1, DamageRange2);
    SkillDamageType = static_cast<int>(type);
    // One DamageInfo is built per start and shared by the whole fan. It is a new object each time,
    // so things thrown by an earlier cast keep their own.
    damageInfo = std::make_shared<DamageInfo>(enemy);
    damageInfo->BuffList = BuffUtility::GetBuffDataList(DrSkillData->SkillBuff(), enemy);
    damageInfo->Damage = GetSKillDamageValue();
}

void SetCommonSkillThrow::ChangeValue() {
    if (FixedDistance) MaxDistance = 0.f;
}

void CommonSkillThrow::OnStart() {
    // The throw happens here and not in OnUpdate, so the set-up must already be ready. If it is
    // not, nothing is thrown, yet OnUpdate still reports Success.
    if (skillData != nullptr && skillData->IsReady()) OnSkillThrow();
}

bt::Status CommonSkillThrow::OnUpdate() {
    return skillData != nullptr ? bt::Status::Success : bt::Status::Failure;
}

void CommonSkillThrow::OnSkillThrow() {
    Enemy* enemy = skillData->GetSelf();
    if (enemy == nullptr) return;
    const float angle = skillData->EffectAngle;
    const int count = skillData->EffectDirCount;
    const engine::Transform& self = enemy->CachedTransform();
    // Starts half the angle to one side and steps by angle / count. With 90 degrees and 3 objects
    // the directions are -45, -15 and 15 degrees from the facing. The division sits inside the
    // loop, so a count of 0 throws nothing and divides nothing.
    const engine::Vector3 first = CustomExtension::Rotate(self.Forward(), self.Up(), -angle / 2.f);
    for (int i = 0; i < skillData->EffectDirCount; ++i)
        CreateOneThrow(CustomExtension::Rotate(first, engine::Vector3::up,
                                               angle / static_cast<float>(count) * static_cast<float>(i)));
}

void CommonSkillThrow::CreateOneThrow(const engine::Vector3& direction) {
    const SetCommonSkillThrow& setUp = *skillData;
    // An empty class name names no entity to create, so the throw is skipped.
    if (setUp.ClassName.empty()) return;
    Enemy* enemy = setUp.GetSelf();
    auto data = ThrowData(*skillData, "ThrowEntity");
    data->AssetName = setUp.AssetPathName;
    data->Position = enemy->CachedTransform().Position() + setUp.StartOffsetPosition;
    // A zero vector has no direction to look along; the rotation then stays at its default.
    if (direction.SqrMagnitude() > 0.f) data->Rotation = engine::Quaternion::LookRotation(direction);
    if (engine::Transform* target = TargetOf(setUp.LockTarget))
        data->TargetTrans = engine::Ref<engine::Transform>(target);
    data->Speed = setUp.Speed;
    data->MaxDistance = setUp.MaxDistance;
    data->DamageIntervalTime = setUp.DamageIntervalTime;
    data->DamageRange1 = setUp.DamageRange1;
    data->DamageRange2 = setUp.DamageRange2;
    data->SkillDamageType = setUp.SkillDamageType;
    data->damageInfo = setUp.damageInfo;
    FromEnemy(*data, enemy, false);
    ShowSingleSkillByName(setUp.ClassName, std::move(data));
}

// ---- The plain throw ----

void SetSkillCommonThrowByEnemy::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("AssetName", AssetName);
    b.Value("ClassName", ClassName);
    b.Value("StartPosName", StartPosName);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("StartPosX", StartPos.x);
    b.Value("StartPosY", StartPos.y);
    b.Value("StartPosZ", StartPos.z);
}

void SetSkillCommonThrowByEnemy::OnLoad() {
    engine::GameObject* owner = Owner();
    if (owner == nullptr) return;
    // The name is trimmed so that blanks alone count as no name, which leaves StartObj empty.
    const std::string name = Trimmed(StartPosName);
    if (!name.empty())
        StartObj =
            engine::Ref<engine::Transform>(CustomExtension::FindChildByName(&owner->GetTransform(), name));
    if (StartPos == engine::Vector3::zero) StartPos = owner->GetTransform().Position();
}

bt::Status SetSkillCommonThrowByEnemy::OnUpdate() {
    const bt::Status status = EnemySkillBaseAction::OnUpdate();
    if (status != bt::Status::Success || DrSkillData == nullptr) return status;
    // Refreshes the aim on each successful update. SkillCommonThrow reads this stored point and
    // does not look at the target itself, so this update has to come before the throw.
    if (engine::Transform* target = TargetOf(LockTarget)) TargetPoint = target->Position();
    Damage = m_Damage;
    ReadRange(*DrSkillData, DamageType, DamageRange1, DamageRange2);
    return bt::Status::Success;
}

bt::Status SkillCommonThrow::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    // Throws and succeeds in the same tick, so each run of the task gives one object.
    SkillDamage();
    return bt::Status::Success;
}

void SkillCommonThrow::SkillDamage() {
    SetSkillCommonThrowByEnemy& setUp = *skillData;
    auto data = ThrowData(setUp, "ThrowBall");
    data->AssetName = setUp.AssetName;
    engine::Transform* start = setUp.StartObj.Get();
    // A found start object is read at the moment of the throw and so follows its model; StartPos
    // counts only when there is none.
    data->Position = start != nullptr ? start->Position() : setUp.StartPos;
    data->TargetPos = setUp.TargetPoint;
    data->Speed = setUp.MoveSpeed;
    data->DamageRange1 = setUp.DamageRange1;
    data->DamageRange2 = setUp.DamageRange2;
    data->SkillDamageType = static_cast<int>(setUp.DamageType);
    data->damageInfo = setUp.Damage;
    FromEnemy(*data, setUp.GetSelf(), true);
    ShowSingleSkillByName(setUp.ClassName, std::move(data));
}

// ---- The poison bottle ----

void SetSkillNeurotoxin::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("RotaSpeed", RotaSpeed);
    b.Value("MoveDistance", MoveDistance);
    b.Value("Acceleration", Acceleration);
    b.Value("MoveTime", MoveTime);
}

void SetSkillNeurotoxin::OnStart() {
    // Replaces whatever id the tree gave. It has to come before the base start, so that the base
    // already works with row 3005.
    SkillId.SetValue(SkillRow);
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    SkillDamageType = DrSkillData->SkillRangeType();
    damageInfo = m_Damage;
}

void SkillNeurotoxin::OnStart() {
    skillTimeCount = 0.f;
    if (skillData == nullptr || !skillData->IsReady() || skillData->GetSelf() == nullptr) return;
    const engine::Transform& self = skillData->GetSelf()->CachedTransform();
    // The starting position and the squared distance are kept for SkillMove, which compares
    // squares and so needs no root.
    transPos = self.Position();
    m_SqrDamageDistance = skillData->MoveDistance * skillData->MoveDistance;
    engine::Transform* target = TargetOf(skillData->LockTarget);
    // Without a target no bottle is thrown, but the task still runs for its full duration.
    if (target == nullptr) return;
    AddThrowThing(target->Position() - self.Position(), target->Position());
}

bt::Status SkillNeurotoxin::OnUpdate() {
    if (skillData == nullptr) return bt::Status::Failure;
    skillTimeCount += engine::Time::DeltaTime();
    // Ends on the first tick strictly past SkillTime, and clears the count for the next run.
    if (skillTimeCount <= skillData->SkillTime) return bt::Status::Running;
    skillTimeCount = 0.f;
    return bt::Status::Success;
}

void SkillNeurotoxin::AddThrowThing(const engine::Vector3& direction, const engine::Vector3& targetPos) {
    SetSkillNeurotoxin& setUp = *skillData;
    Enemy* enemy = setUp.GetSelf();
    const engine::Transform& self = enemy->CachedTransform();
    auto data = ThrowData(setUp, "FireBall");
    data->AssetName = "Skill/PoisonBottle";
    // The bottle starts one unit in front of the enemy and 1.3 above its position: standing at the
    // origin and facing +z, that is (0, 1.3, 1).
    data->Position = self.Position() + self.Forward().Normalized() + self.Up().Normalized() * BottleLift;
    if (direction.SqrMagnitude() > 0.f) data->Rotation = engine::Quaternion::LookRotation(direction);
    data->TargetPos = targetPos;
    data->Speed = setUp.MoveSpeed;
    data->MoveTime = setUp.MoveTime;
    data->SkillDamageType = setUp.SkillDamageType;
    data->damageInfo = setUp.damageInfo;
    FromEnemy(*data, enemy, true);
    ShowSingleSkillByName("SkillBottleEntity", std::move(data));
}

void SkillNeurotoxin::SkillMove() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return;
    engine::Transform& self = skillData->GetSelf()->CachedTransform();
    if (engine::Transform* target = TargetOf(skillData->LockTarget)) {
        const engine::Vector3 toTarget = target->Position() - self.Position();
        const float angle = CommonUtility::AngleSigned(self.Forward(), toTarget, engine::Vector3::up);
        const float limit = skillData->RotaSpeed;
        self.Rotate(engine::Vector3::up, std::clamp(angle, -limit, limit), engine::Space::World);
    }
    // Measures the straight distance from the starting point, not the path walked. With a
    // MoveDistance of 5 the walk stops at a square of 25, while the turning above still goes on.
    if ((self.Position() - transPos).SqrMagnitude() >= m_SqrDamageDistance) return;
    const float dt = engine::Time::DeltaTime();
    if (skillData->Acceleration > 0.f) skillData->MoveSpeed += skillData->Acceleration * dt;
    self.SetPosition(self.Position() + self.Forward() * (skillData->MoveSpeed * dt));
}

// The strings are the keys the tasks are registered under, so renaming a class must leave its
// string alone. SetSkillThrowBallBase is abstract and cannot be created, so only the set-ups
// derived from it are listed.
void RegisterThrowSkills(bt::TaskRegistry& tasks) {
    tasks.Register<SetSkillThrowBall>("GameMain.SetSkillThrowBall");
    tasks.Register<SetSkillThrowStone>("GameMain.SetSkillThrowStone");
    tasks.Register<SetSkill_30071>("GameMain.SetSkill_30071");
    tasks.Register<SkillThrowBall>("GameMain.SkillThrowBall");
    tasks.Register<SkillThrowStone>("GameMain.SkillThrowStone");
    tasks.Register<Skill_30071>("GameMain.Skill_30071");
    tasks.Register<SetCommonSkillThrow>("GameMain.SetCommonSkillThrow");
    tasks.Register<CommonSkillThrow>("GameMain.CommonSkillThrow");
    tasks.Register<SetSkillCommonThrowByEnemy>("GameMain.SetSkillCommonThrowByEnemy");
    tasks.Register<SkillCommonThrow>("GameMain.SkillCommonThrow");
    tasks.Register<SetSkillNeurotoxin>("GameMain.SetSkillNeurotoxin");
    tasks.Register<SkillNeurotoxin>("GameMain.SkillNeurotoxin");
}

} // namespace game
