/*
 * Decides the branches of an enemy's behavior tree, turning enemy state, skill readiness, held
 * targets and heard hits into a pass or a fail within one tick. The plain state tests share one
 * start and tick, which find the enemy and hand it to a small test method. Others write what they
 * found into shared tree variables for later tasks to read. The hit conditions work differently: a
 * tree event sets a flag between ticks, the tick reads it, and ending the task clears it.
 * Registration at the end ties each class to the name it is created by.
 */
#include "game/enemy/tree/EnemyConditionals.h"

#include "behavior/TreeComponent.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/enemy/EliteKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/MiniGun.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleBase.h"
#include "game/entity/SkillManager.h"

namespace game {

namespace {

bt::Status Answer(bool pass) {
    return pass ? bt::Status::Success : bt::Status::Failure;
}

// An owner without the component and one whose component is not Available both come back as null,
// so callers need a single null check.
template <class T> T* OwnerAs(const bt::Task& task) {
    engine::GameObject* owner = task.Owner();
    T* found = owner != nullptr ? owner->GetComponent<T>() : nullptr;
    return found != nullptr && found->Available() ? found : nullptr;
}

bool Alive(const Enemy& enemy) {
    return !enemy.IsDead();
}

} // namespace

void EnemyOwnConditional::OnStart() {
    m_Enemy = TreeOwnerEnemy(*this, m_Enemy);
    if (m_Enemy.Get() == nullptr) fw::Log::Warning("enemy 没有指定");
}

bt::Status EnemyOwnConditional::OnUpdate() {
    Enemy* enemy = m_Enemy.Get();
    // The null check comes first because Test takes a reference; the overrides can therefore use
    // the enemy without checking it.
    return Answer(enemy != nullptr && Test(*enemy));
}

// ---------------------------------------------------------------- state tests

bool EnemyIsBorn::Test(Enemy& enemy) {
    return !enemy.IsBorn;
}

bool EnemyIsSplitBorn::Test(Enemy& enemy) {
    // The data is checked before its type is read, so an enemy without data fails. Unlike most of
    // its neighbours, this test does not ask whether the enemy is alive.
    return enemy.GetEnemyData() && enemy.GetEnemyData()->m_BronType == EnemyBronType::SPLITOUT;
}

bool IsActiveEnemy::Test(Enemy& enemy) {
    return Alive(enemy) && enemy.IsActive();
}

bool EnemyIsHurtting::Test(Enemy& enemy) {
    return enemy.IsHurtting;
}

bool IsCanOverTurnObstacle::Test(Enemy& enemy) {
    return Alive(enemy) && enemy.IsOverturn;
}

bool IsCluster::Test(Enemy& enemy) {
    return Alive(enemy) && enemy.GetEnemyData() && enemy.GetEnemyData()->ClusterType != ClusterType::NONE;
}

bool IsOffMeshLink::Test(Enemy& enemy) {
    return Alive(enemy) && enemy.IsOffLink();
}

bool EnemyIsCross::Test(Enemy& enemy) {
    // Shares the link test with EnemyIsDrop; the two differ just in the flag given to
    // IsDropDownHeight.
    return Alive(enemy) && enemy.IsOffLink() && enemy.IsDropDownHeight(false);
}

bool EnemyIsDrop::Test(Enemy& enemy) {
    return Alive(enemy) && enemy.IsOffLink() && enemy.IsDropDownHeight(true);
}

bt::Status EnemyIsShow::OnUpdate() {
    // Looked up on each tick instead of at start, so no reference is kept and an owner without a
    // SkillEnemy fails with no warning.
    SkillEnemy* boss = OwnerAs<SkillEnemy>(*this);
    return Answer(boss != nullptr && !boss->IsShow);
}

bool EnemyIsDead::Test(Enemy& enemy) {
    // With isBeDead false the test is turned round: an enemy whose IsDeaded is false passes (false
    // == false). IsSpecialDead fails it for either setting.
    return enemy.IsDeaded() == isBeDead && !enemy.IsSpecialDead;
}

bt::Status EnemyDeathConditional::OnUpdate() {
    Enemy* enemy = GetEnemy();
    return Answer(enemy != nullptr && enemy->IsDeaded() && !enemy->IsSpecialDead);
}

bool IsEnemySelectRallyType::Test(Enemy& enemy) {
    return Alive(enemy) && static_cast<int>(enemy.GetRallyType()) == rallyType;
}

bool IsHaveEnemyMoveTarget::Test(Enemy& enemy) {
    engine::GameObject* point = enemy.GetRallyPointObject();
    // Written before the answer and even when there is no rally point, so a failing test also
    // clears the target left by an earlier one.
    returnTagetObject.SetValue(engine::Ref<engine::GameObject>(point));
    return point != nullptr;
}

void EnemyCharmConditional::Describe(bt::FieldBinder& b) {
    BaseConditional::Describe(b);
    b.Shared("CharmTarget", CharmTarget);
}

bt::Status EnemyCharmConditional::OnUpdate() {
    Enemy* enemy = GetEnemy();
    if (enemy == nullptr || !Alive(*enemy) || !enemy->IsActive() || !enemy->IsCharm)
        return bt::Status::Failure;
    // Reached just on success; a failing tick leaves the former CharmTarget in place.
    CharmTarget.SetValue(enemy->CharmObject);
    return bt::Status::Success;
}

void IsShieldEliteBigMan::OnStart() {
    m_BigMan = OwnerAs<Elite_BigMan>(*this);
    if (m_BigMan.Get() == nullptr) fw::Log::Warning("Elite_BigMan 没有指定");
}

bt::Status IsShieldEliteBigMan::OnUpdate() {
    // The reference is held as a plain Enemy, and the downcast is valid because OnStart stores
    // nothing but the result of an Elite_BigMan lookup. Keep that the single place that assigns
    // it.
    auto* man = static_cast<Elite_BigMan*>(m_BigMan.Get());
    return Answer(man != nullptr && man->IsBeShield());
}

bool IsEnemySkillCdOver::Test(Enemy& enemy) {
    SkillManager* skills = enemy.GetSkillManager();
    return skills != nullptr && skills->IsCanUsedSkill(skill_id, 0.f);
}

bt::Status IsChosenSkill::OnUpdate() {
    return Answer(SkillId.Value() == skill_id);
}

void IsEnemySkillsCanUse::Describe(bt::FieldBinder& b) {
    b.Shared("ReturnSkillid", ReturnSkillid);
    b.Shared("LockTarget", LockTarget);
}

void IsEnemySkillsCanUse::OnStart() {
    m_Enemy = TreeOwnerEnemy(*this, m_Enemy);
    if (m_Enemy.Get() == nullptr) fw::Log::Warning("enemy 没有指定");
}

bt::Status IsEnemySkillsCanUse::OnUpdate() {
    engine::GameObject* target = LockTarget.Value().Get();
    Enemy* enemy = m_Enemy.Get();
    if (target == nullptr || enemy == nullptr || !enemy->IsCanUsedSkill) return bt::Status::Failure;
    engine::Vector3 aim = target->GetTransform().Position();
    // For a hero the distance is measured to the squad's position, not the hero's own. Without a
    // main role the hero's position stays in use.
    if (target->GetComponent<RoleBase>() != nullptr)
        if (PlayerSystem* squad = EnemyBattleContext::Current().GetMainRole())
            aim = squad->CachedTransform().Position();
    const float distance = engine::Vector3::Distance(enemy->CachedTransform().Position(), aim);
    const int skill = enemy->GetOneValidSkill(distance);
    // Stored even when no skill fits, so the variable then holds an id below 1. The early failure
    // above leaves it untouched.
    ReturnSkillid.SetValue(skill);
    return Answer(skill >= 1);
}

// ---------------------------------------------------------------- parameter tests

bt::Status IsFrozenHit::OnUpdate() {
    const auto& hit = DamageInfo.Value();
    return Answer(hit && hit->DamageType != DamageType::NORMAL_FROZEN);
}

void IsNullGameObject::Describe(bt::FieldBinder& b) {
    b.Shared("Obj", Obj);
    b.Shared("IsNotNull", IsNotNull);
}

bt::Status IsNullGameObject::OnUpdate() {
    // A null object fails whatever the flag says, and a present one passes just when IsNotNull is
    // set.
    return Answer(Obj.Value().Get() != nullptr && IsNotNull.Value());
}

void CheckLockedTargetTag::Describe(bt::FieldBinder& b) {
    b.Shared("Obj", Obj);
    b.Shared("Tag", Tag);
}

bt::Status CheckLockedTargetTag::OnUpdate() {
    engine::GameObject* object = Obj.Value().Get();
    return Answer(object != nullptr && object->Tag() == Tag.Value());
}

void IsActivePlayer::Describe(bt::FieldBinder& b) {
    b.Shared("Target", Target);
    b.Shared("TargetList", TargetList);
}

void IsActivePlayer::OnStart() {
    m_Found = false;
}

bt::Status IsActivePlayer::OnUpdate() {
    engine::GameObject* target = Target.Value().Get();
    if (target == nullptr) return bt::Status::Failure;
    if (RoleBase* role = target->GetComponent<RoleBase>()) {
        if (role->IsActive() && !role->IsDead()) {
            m_Found = true;
        } else {
            // List order decides: the first active, living entry replaces the target and ends the
            // search. Entries need only be a TargetableObject, not a RoleBase.
            for (const auto& candidate : TargetList.Value()) {
                engine::GameObject* object = candidate.Get();
                TargetableObject* living =
                    object != nullptr ? object->GetComponent<TargetableObject>() : nullptr;
                if (living != nullptr && living->IsActive() && !living->IsDead()) {
                    Target.SetValue(candidate);
                    m_Found = true;
                    break;
                }
            }
        }
    }
    // Looks at the target held when the tick began, even if the list has just replaced it. In this
    // mode an active gun passes without being a RoleBase.
    if (EnemyBattleContext::Current().CurrentBattleMode() == BattleModeEnum::MINIGUN)
        if (MiniGun* gun = target->GetComponent<MiniGun>(); gun != nullptr && gun->IsActive()) m_Found = true;
    if (m_Found) return bt::Status::Success;
    // Reached when neither the target nor a replacement qualified; clearing it keeps later tasks
    // from acting on a dead or inactive object.
    Target.SetValue({});
    return bt::Status::Failure;
}

// ---------------------------------------------------------------- hit tests

void IsBeingAttacked::Describe(bt::FieldBinder& b) {
    BaseConditional::Describe(b);
    b.Value("BeingAttackType", BeingAttackType);
    b.Shared("eventName", eventName);
    b.Shared("ReturnIsNearbyBoom", ReturnIsNearbyBoom);
    b.Shared("ReturnDamageInfo", ReturnDamageInfo);
}

void IsBeingAttacked::OnStart() {
    // The enemy is seen only through the bound variable another task fills.
    if (m_Listening) return;
    // Without a tree the listening flag stays off, so the next start tries again.
    bt::TreeComponent* tree = Owner() != nullptr ? Owner()->GetComponent<bt::TreeComponent>() : nullptr;
    if (tree == nullptr) return;
    // The name is copied because eventName may change while listening; Unlisten must use the name
    // the listener was added under.
    m_Name = eventName.Value();
    m_Listener = tree->ListenTreeEvent(m_Name, [this](const bt::TreeEventArgs& args) {
        if (args.empty()) {
            m_Received = true;
            return;
        }
        // The pointer form of any_cast gives null for another type instead of throwing. The match
        // is exact, so senders must pass a std::shared_ptr<DamageInfo>.
        const auto* hit = std::any_cast<std::shared_ptr<DamageInfo>>(&args.front());
        if (hit == nullptr || !*hit) return;
        // Stored before the type is checked, so a hit of a type not accepted still replaces the
        // held one without making the condition pass.
        ReturnDamageInfo.SetValue(*hit);
        const DamageType type = (*hit)->DamageType;
        if (!Accepts(type)) return;
        if (IsBlast(type) && Owner() != nullptr) {
            // Squared lengths are compared to spare a root. With a radius of 4 and a ratio of 0.5,
            // near is 2: a blast 1.5 away gives 2.25 < 4 and counts as nearby, while one exactly 2
            // away does not. Other hits leave the previous answer standing.
            const float near = (*hit)->BoomRaduis * (*hit)->BoomNearFarRatio;
            ReturnIsNearbyBoom.SetValue(
                ((*hit)->attackObjPos - Owner()->GetTransform().Position()).SqrMagnitude() < near * near);
        }
        m_Received = true;
    });
    m_Listening = true;
}

bt::Status IsBeingAttacked::OnUpdate() {
    return Answer(m_Received);
}

// Can be called repeatedly, since the flag makes a second call do nothing. The listener captures
// this task, so it must be removed before the task goes away.
void IsBeingAttacked::Unlisten() {
    if (!m_Listening) return;
    if (bt::TreeComponent* tree = Owner() != nullptr ? Owner()->GetComponent<bt::TreeComponent>() : nullptr)
        tree->UnlistenTreeEvent(m_Name, m_Listener);
    m_Listening = false;
}

void IsBeingAttacked::OnEnd() {
    // Without a hit the listener stays on after the task ends, so one landing between two runs is
    // still noticed by the next; OnStart then returns early. After a hit it is removed and the
    // next start adds it again.
    if (m_Received) Unlisten();
    m_Received = false;
}

void IsBeingAttacked::OnBehaviorComplete() {
    // Here the listener goes whether or not a hit came, and a hit not yet answered is dropped with
    // it.
    Unlisten();
    m_Received = false;
    BaseConditional::OnBehaviorComplete();
}

bt::Status EnemyBeAttackConditional::OnUpdate() {
    Enemy* enemy = GetEnemy();
    if (enemy == nullptr || enemy->IsDead() || !enemy->IsActive() || !Heard()) return bt::Status::Failure;
    const auto& last = ReturnDamageInfo.Value();
    // The type checked is that of the latest hit stored, and an event without argument passes
    // while no hit is held.
    return Answer(!last || last->DamageType != DamageType::NORMAL_FROZEN);
}

bt::Status EnemyInAirConditional::OnUpdate() {
    Enemy* enemy = GetEnemy();
    // Enemies whose data does not set m_IsKnockDown never pass, even when a hit was heard.
    const bool knockable = enemy != nullptr && enemy->GetEnemyData() && enemy->GetEnemyData()->m_IsKnockDown;
    return Answer(knockable && !enemy->IsDead() && enemy->IsActive() && Heard());
}

void RegisterEnemyConditionals(bt::TaskRegistry& tasks) {
// The macro list that declares the state tests also registers them, so a new entry needs just its
// Test body. The class name becomes part of the registered name, so renaming a class changes the
// name it is found under.
#define GAME_ENEMY_STATE_TEST_REGISTER(Name) tasks.Register<Name>("GameMain." #Name);
    GAME_ENEMY_STATE_TESTS(GAME_ENEMY_STATE_TEST_REGISTER)
#undef GAME_ENEMY_STATE_TEST_REGISTER
    tasks.Register<EnemyIsShow>("GameMain.EnemyIsShow");
    tasks.Register<EnemyIsDead>("GameMain.EnemyIsDead");
    tasks.Register<EnemyDeathConditional>("GameMain.EnemyDeathConditional");
    tasks.Register<IsEnemySelectRallyType>("GameMain.IsEnemySelectRallyType");
    tasks.Register<IsHaveEnemyMoveTarget>("GameMain.IsHaveEnemyMoveTarget");
    tasks.Register<EnemyCharmConditional>("GameMain.EnemyCharmConditional");
    tasks.Register<IsShieldEliteBigMan>("GameMain.IsShieldEliteBigMan");
    tasks.Register<IsEnemySkillCdOver>("GameMain.IsEnemySkillCdOver");
    tasks.Register<IsEnemySkillsCanUse>("GameMain.IsEnemySkillsCanUse");
    tasks.Register<IsChosenSkill>("GameMain.IsChosenSkill");
    tasks.Register<IsFrozenHit>("GameMain.IsFrozenHit");
    tasks.Register<IsNullGameObject>("GameMain.IsNullGameObject");
    tasks.Register<CheckLockedTargetTag>("GameMain.CheckLockedTargetTag");
    tasks.Register<IsActivePlayer>("GameMain.IsActivePlayer");
    tasks.Register<IsBeingAttacked>("GameMain.IsBeingAttacked");
    tasks.Register<IsBeingKnockdownAttacked>("GameMain.IsBeingKnockdownAttacked");
    tasks.Register<EnemyBeAttackConditional>("GameMain.EnemyBeAttackConditional");
    tasks.Register<EnemyInAirConditional>("GameMain.EnemyInAirConditional");
}

} // namespace game
