/*
 * Gives the special kinds their own rules on top of what SpecialEnemy does: clip names, birth and
 * death steps, armour, the shield and burrowing. Most overrides do their own part and hand on to
 * the base, and where they stand before or after that call matters. The armoured kinds store a
 * damage reduction on the enemy just before the base applies the hit. The shield bearer ties its
 * collider to the clip being asked for, so its animation requests also change its physics.
 */
#include "game/enemy/SpecialKinds.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/utility/CustomExtension.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/skills/SkillProjectileEntities.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/ShieldManager.h"
#include "game/entity/SkillManager.h"

namespace game {

namespace {

// The armoured hit kind of bullets.
constexpr int ArmorHitType = 2;
constexpr int ShieldAttackSound = 30102;

} // namespace

// Only table E looks at shieldBroken, and only for walking, running and dying: Walk with a broken
// shield gives "Walk_1" there and "Walk" in table A.
std::string SpecialAnimationName(SpecialAnimTable table, int selectType, bool shieldBroken) {
    switch (static_cast<AnimName>(selectType)) {
    case AnimName::Show:
        return "Show";
    case AnimName::Idle:
        return "Idle";
    case AnimName::Walk:
        return table == SpecialAnimTable::E && shieldBroken ? "Walk_1" : "Walk";
    case AnimName::Run:
        return table == SpecialAnimTable::E && shieldBroken ? "Run_1" : "Run";
    case AnimName::Atk:
        if (table == SpecialAnimTable::B) return "Skill_1";
        if (table == SpecialAnimTable::C) return "Atk";
        // Tables A, D and E end up here.
        return "Skill";
    case AnimName::Die:
        return table == SpecialAnimTable::E && shieldBroken ? "Die_1" : "Die";
    case AnimName::Skill:
        return table == SpecialAnimTable::B ? "Skill_1" : "Skill";
    case AnimName::Down:
        return table == SpecialAnimTable::D ? "Down" : "";
    // Any number that matches no role above gives an empty name too, so a caller must be ready for
    // one.
    default:
        return {};
    }
}

const std::vector<std::string>& SpecialKindClassNames() {
#define GAME_SPECIAL_KIND_NAME(kind) #kind,
    // The macro turns each class in the kind list into its quoted name, so a kind added to that
    // list appears here by itself, in list order. The vector is built on the first call and shared
    // afterwards.
    static const std::vector<std::string> names{GAME_SPECIAL_ENEMY_KINDS(GAME_SPECIAL_KIND_NAME)};
#undef GAME_SPECIAL_KIND_NAME
    return names;
}

// ---------------------------------------------------------------- the boss kind

void Special_Boss::OnDead() {
    // This replaces the inherited death step, which is not called, so whatever a dying boss needs
    // must be done here. The managers may be absent, hence the checks.
    if (m_BattleBuffManager) m_BattleBuffManager->Clear();
    if (m_SkillManager) m_SkillManager->ClearSkill();
    if (m_ShieldManager) m_ShieldManager->Clear();
    ResumeAction();
    ResumeMove();
    EnableAgent(false);
    EnableCollider(false);
    // Set before the event goes out, so a listener that asks about this enemy already finds it
    // dead.
    m_IsDeaded = true;
    ShowUIHp(false);
    FireGameEvent(this, BattleEnemyDeadResponseEventArgs::Create(Id(), CachedTransform().Position(), 1));
}

// ---------------------------------------------------------------- the machine-driven kinds

void Special_Dog::EnemyToBeBorn() {
    // The inherited birth step is not called: agent first, AI data second is the whole birth, here
    // and for the investigator.
    EnableAgent(true);
    InitAiData();
}

void Special_Investigator::EnemyToBeBorn() {
    EnableAgent(true);
    InitAiData();
}

void Special_Investigator::Attack_Normal() {
    PlayerSystem* hero = EnemyBattleContext::Current().GetMainRole();
    TargetableObject* target = nullptr;
    if (hero != nullptr) {
        engine::GameObject& go = hero->GetGameObject();
        // The hero's own object is tried first, then its parents, then its children, since the
        // target component may sit on any of them.
        target = go.GetComponent<TargetableObject>();
        if (target == nullptr) target = go.FindInParents<TargetableObject>(true);
        if (target == nullptr) target = go.FindInChildren<TargetableObject>(true);
    }
    // Also covers a missing hero, because target then stays null; past this point hero can be used
    // without another check.
    if (target == nullptr) {
        fw::Log::Warning("没有找到TargetableObject组件");
        return;
    }
    auto hit = std::make_shared<DamageInfo>(this);
    // Without a data row the venom still flies but carries 0 damage.
    hit->Damage = m_Data ? m_Data->Attack() : 0;
    engine::Transform& self = CachedTransform();
    const engine::Vector3 targetPos = hero->CachedTransform().Position();
    auto data = std::make_shared<SkillSingleBaseData>();
    data->Name = "Venom";
    data->AssetName = "Skill/Venom";
    // The venom starts half a unit up the monster's own up axis, while direction and distance are
    // measured from the unraised position.
    data->Position = self.Position() + self.Up().Normalized() * 0.5f;
    data->Rotation = engine::Quaternion::LookRotation(targetPos - self.Position());
    data->TargetLayer = Constant::Layer::PlayerLayerMask();
    // The distance is fixed at the moment of the throw: a hero 5 units away gives 5, even if the
    // hero then walks off.
    data->MaxDistance = engine::Vector3::Distance(self.Position(), targetPos);
    data->damageInfo = hit;
    data->AttackObject = fw::EntityHandle<TargetableObject>(this);
    data->TargetTrans = &hero->CachedTransform();
    data->SkillDamageType = 1;
    data->Speed = 3.f;
    data->DamageRange1 = 1.f;
    data->DamageRange2 = 360.f;
    ShowSingleSkillByName("SkillGreenVenomEntity", std::move(data));
}

// ---------------------------------------------------------------- the juggernaut

float Special_Juggernaut::InjuryFreeRateOf(DamageType type) {
    switch (type) {
    case DamageType::REAL:
    case DamageType::PENETRATE:
    case DamageType::FLOATING:
        return 0.f;
    case DamageType::BOOM:
        return 0.9f;
    // Covers every type not named above, so a damage type added later meets the armour: a hit of
    // 100 would leave 60.
    default:
        return 0.4f;
    }
}

void Special_Juggernaut::ApplyDamage(const std::shared_ptr<DamageInfo>& info) {
    // The rate is kept on the enemy rather than passed along, so it must be set before the base
    // call. A null hit leaves the previous rate in place.
    if (info) SetInjuryFreeRate(InjuryFreeRateOf(info->DamageType));
    SpecialEnemy::ApplyDamage(info);
}

int Special_Juggernaut::GetBeHitType() {
    return ArmorHitType;
}

// ---------------------------------------------------------------- the shield bearer

void Special_Shields::OnInit(const std::any& userData) {
    // A model without this child leaves the reference empty, and GetAnimationName then skips the
    // collider switching.
    if (engine::Transform* child = CustomExtension::FindChildByName(&CachedTransform(), "ShieldCollider"))
        m_ShieldCollider = child->GetGameObject().GetComponent<engine::BoxCollider>();
    SpecialEnemy::OnInit(userData);
    // This kind derives from SpecialEnemy directly, so the bar that SpecialKind would add has to
    // be added here.
    AddUIHp(BarHeight);
}

void Special_Shields::OnShow(const std::any& userData) {
    SpecialEnemy::OnShow(userData);
    // Filled again on each show, so a reused monster starts with a whole shield: 150 max HP gives
    // 300 shield points.
    m_ShieldHp = static_cast<int>(2.f * MaxHp());
    AttackSoundId = ShieldAttackSound;
}

void Special_Shields::OnUpdate(float elapse, float realElapse) {
    SpecialEnemy::OnUpdate(elapse, realElapse);
    // Counts down in real time and may run below zero, which is what OnHit waits for.
    MinimumBeHitSoundTime -= realElapse;
}

void Special_Shields::ApplyDamage(const std::shared_ptr<DamageInfo>& info) {
    // The guard is judged per hit: a normal or blunt hit meets the shield, any other goes past it.
    if (info)
        SetInjuryFreeRate(
            info->DamageType == DamageType::NORMAL || info->DamageType == DamageType::BLUNT ? 0.95f : 0.f);
    SpecialEnemy::ApplyDamage(info);
}

void Special_Shields::OnHit(const std::shared_ptr<DamageInfo>& info) {
    // Once the wait has run out, this hit keeps its effect and a new wait of 1 to 3 seconds is
    // drawn. Hits during the wait lose their effect but do not lengthen it: after a draw of 2, a
    // hit at 0.5 s is muted and one at 2.1 s is not.
    if (MinimumBeHitSoundTime < 0.f)
        MinimumBeHitSoundTime = engine::Random::Range(1.f, 3.f);
    else
        info->HitEffectId = 0;
    // The effect id is cleared in the shared hit info, so it has to happen before the base handles
    // the hit.
    SpecialEnemy::OnHit(info);
}

int Special_Shields::GetBeHitType() {
    return m_ShieldHp >= 1 ? 0 : SpecialEnemy::GetBeHitType();
}

std::string Special_Shields::GetAnimationName(int selectType) {
    // Asking for a clip name has a side effect: it switches the shield collider. Ask only for a
    // clip that is about to play. Roles not listed, such as Idle, leave the collider as it was.
    if (engine::BoxCollider* shield = m_ShieldCollider.Get()) {
        switch (static_cast<AnimName>(selectType)) {
        case AnimName::Walk:
        case AnimName::Run:
            shield->SetEnabled(true);
            break;
        case AnimName::Atk:
        case AnimName::Skill:
        case AnimName::Die:
            shield->SetEnabled(false);
            break;
        default:
            break;
        }
    }
    return SpecialAnimationName(SpecialAnimTable::E, selectType, IsShieldBroken());
}

// ---------------------------------------------------------------- the flower

void Special_Flower::OnShow(const std::any& userData) {
    SpecialKind::OnShow(userData);
    moveTimer = 0.f;
}

engine::Transform* Special_Flower::GetNearlyTarget() const {
    PlayerSystem* hero = EnemyBattleContext::Current().GetMainRole();
    return hero != nullptr ? &hero->CachedTransform() : nullptr;
}

void Special_Flower::UpToGroundNearByTarget() {
    // The hero is looked up only while no target is held; later calls reuse the one found.
    if (target.Get() == nullptr) target = GetNearlyTarget();
    if (engine::Transform* at = target.Get()) {
        const float x = engine::Random::Range(-4.f, 4.f);
        const float z = engine::Random::Range(-4.f, 4.f);
        // Height is the target's own: a target at (10, 0, 5) with draws of -3 and 2 puts the
        // flower at (7, 0, 7). With no target it stays where it is and still plays the clip.
        CachedTransform().SetPosition(at->Position() + engine::Vector3{x, 0.f, z});
    }
    PlayAnimation("Show", 0.2f);
}

void Special_Flower::SetMovingUnderGround(bool on) {
    // The three change together; setting one alone would leave a buried flower that can still be
    // seen, picked or hurt in some way.
    ShowUIHp(!on);
    IsCanSelected = !on;
    IsCanHurt = !on;
}

} // namespace game
