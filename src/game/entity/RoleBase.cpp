/*
 * Carries a hero entity through its life: OnInit finds the components and asks for the HP bar,
 * OnShow binds the RoleData and builds the controllers and attributes, OnUpdate watches HP, and
 * OnHide undoes the subscriptions and timers. Damage comes in through ApplyDamage or DoHit and
 * lowers HP; CheckHp then refreshes the bar and starts OnDeath once HP is below 1. Many methods
 * return early without m_RoleData, which is bound in OnShow. Callbacks that can outlive a call
 * hold a Ref to the hero and test it before use.
 */
#include "game/entity/RoleBase.h"
#include "game/entity/SquadDamageTally.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/PlatformBridge.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Num.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameTimer.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/sceneconfig/UIRoleMoveDirArgs.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/BattleContext.h"
#include "game/entity/BattleRoleDeadResponseEventArgs.h"
#include "game/entity/BattleUIRolePoisoningUpdateRequestEventArgs.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/EffectManager.h"
#include "game/entity/FlyTextController.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/HPController.h"
#include "game/entity/IStarSkills.h"
#include "game/entity/RoleAnimController.h"
#include "game/entity/RoleMotionController.h"
#include "game/entity/ShieldData.h"
#include "game/entity/SkillManager.h"
#include "game/heroes/RoleSkillChipManager.h"
#include "game/relics/RelicManager.h"
#include "game/relics/RelicTalentTypeEnum.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// The star skill that raises every heal (回复效果增加).
constexpr int HealBoostStarSkill = 1006;

// Needs both switches on; without any test settings the heroes take damage as usual.
bool HeroesInvincibleForTests() {
    const LaunchSettings::TestSwitches* switches = GameEntry::TestSwitches();
    return switches != nullptr && switches->IsTestData && switches->IsRoleInvincible;
}

bool InMiniGunMode() {
    return BattleContext::Current().CurrentBattleMode() == BattleModeEnum::MINIGUN;
}

} // namespace

// Constructor and destructor are defined here because destroying the unique_ptr members needs the
// complete controller types, which this file's includes bring in.
RoleBase::RoleBase() = default;
RoleBase::~RoleBase() = default;

// Gives 0 until OnShow has bound the data.
int RoleBase::RoleId() const {
    return m_RoleData ? m_RoleData->TypeId : 0;
}

void RoleBase::SetMoving(bool moving) {
    m_IsMoving = moving;
    OnMoveStateChange();
}

// The first child is the part that turns, while the entity's own transform carries the position.
// An entity without children serves as its own model root.
engine::GameObject& RoleBase::GetRoleAngleGameObj() const {
    engine::Transform& transform = CachedTransform();
    return transform.ChildCount() > 0 ? transform.Child(0)->GetGameObject() : GetGameObject();
}

// ---------------------------------------------------------------- framework hooks

void RoleBase::OnInit(const std::any& userData) {
    TargetableObject::OnInit(userData);
    engine::GameObject& go = GetGameObject();
    m_NavMeshAgent = go.GetComponent<engine::NavAgent>();
    m_Rigidbody = go.GetComponent<engine::RigidBody>();
    m_Collider = go.GetComponent<engine::CapsuleCollider>();
    m_AnimController = &go.AddComponent<RoleAnimController>();
    // Goes on the model root rather than on the entity, since that is where the clip events are
    // received; SubscribeEvents later hooks the footsteps to it.
    m_AnimEvent = &GetRoleAngleGameObj().AddComponent<RoleAnimEvent>();
    EnableNavMeshAgent(false);
    // Minigun mode creates no HP bar, so m_HpBarController stays empty there and the code that
    // uses it has to test for null.
    if (InMiniGunMode()) return;
    HpParentData bar;
    bar.Type = 1; // a hero bar
    bar.Owner = &go;
    bar.Hp_Height = hpControlHeigt;
    // The action captures a Ref instead of a raw pointer, so it does nothing if the hero is gone
    // by the time it runs.
    engine::Ref<RoleBase> self(this);
    bar.InitAction = [self] {
        RoleBase* role = self.Get();
        if (role == nullptr) return;
        role->m_HpBarController = role->GetGameObject().FindInChildren<HPController>(true);
        if (HPController* hp = role->m_HpBarController.Get()) {
            hp->InitHp(role->CurHp());
            hp->ShowHP(true);
        }
    };
    HPController::AddHpToObject(bar);
}

// Prepares the entity for a new life, and may run again on an object that died before. The order
// matters: data first, then controllers and chips, then the spawn case, and last the attributes
// with what is displayed from them.
void RoleBase::OnShow(const std::any& userData) {
    TargetableObject::OnShow(userData);
    m_RoleData = EntityDataAs<game::RoleData>(userData);
    if (!m_RoleData) return;
    if (engine::NavAgent* agent = m_NavMeshAgent.Get()) {
        agent->SetAvoidancePriority(60);
        agent->SetStoppingDistance(0.02f);
    }
    // Undoes what OnDeath left behind: the dead flag would stop CheckHp and the per-frame work,
    // and the collider would stay off.
    m_IsDeaded = false;
    if (engine::CapsuleCollider* collider = m_Collider.Get()) collider->SetEnabled(true);
    SymbolTarget(false);
    SubscribeEvents();
    m_MotionController = std::make_unique<RoleMotionController>(*this);
    m_SelectionController = std::make_unique<RoleSelectionController>(*this);
    m_FlyTextController = std::make_unique<FlyTextController>(&CachedTransform());
    BuildChipTable();

    GetRoleAngleGameObj().GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    // CreateType picks how the hero enters: 1 and 5 appear at the data's position with its active
    // state, 2 revives, 3 is placed and always activated, and 6 becomes an NPC that can attack but
    // neither moves nor takes harm. Other values change nothing here.
    switch (m_RoleData->CreateType) {
    case 1:
    case 5:
        AutoShow();
        break;
    case 2:
        ReviveShow();
        break;
    case 3:
        if (engine::NavAgent* agent = m_NavMeshAgent.Get()) agent->Warp(m_RoleData->Position);
        SetActivate(true);
        break;
    case 6:
        GetGameObject().SetName("NPC_Role_" + std::to_string(RoleId()));
        IsLoopInvincible = true;
        IsCanAttack = true;
        IsCanMove = false;
        SetActivate(m_RoleData->IsActive);
        break;
    default:
        break;
    }

    game::Attributes& attributes = m_RoleData->Attributes();
    RelicManager& relics = RelicManager::Instance();
    m_RelicKillMonsterPercent = static_cast<float>(relics.GetRoleRelicTalentAddition(
                                    m_RoleData->TypeId, static_cast<int>(RelicTalentTypeEnum::KillMonster))) *
                                0.001f;
    const std::vector<std::pair<int, int>> additions =
        relics.GetRelicPropertyAddition(m_RoleData->VORoleInfo().RoleId);
    // Additions come in thousandths: (1, 100), (1, 50) and (4, 20) give an attack multiple of 0.15
    // and a defense multiple of 0.02. Without additions the relic layer is left as it was.
    if (!additions.empty()) {
        // Summed per kind; each kind written over what the relic layer held.
        engine::OrderedMap<AttributeTypeEnum, float> sums;
        for (const auto& [kind, value] : additions) {
            AttributeTypeEnum type;
            switch (kind) {
            case 1:
                type = AttributeTypeEnum::ATTACK_MULTIPLE;
                break;
            case 2:
                type = AttributeTypeEnum::ATTACK_SPEED_MULTIPLE;
                break;
            case 3:
                type = AttributeTypeEnum::MAX_HP_MULTIPLE;
                break;
            case 4:
                type = AttributeTypeEnum::DEFENSE_MULTIPLE;
                break;
            case 5:
                type = AttributeTypeEnum::CRIT_RATE;
                break;
            case 6:
                type = AttributeTypeEnum::CRIT_BOOST;
                break;
            default:
                // A kind outside 1 to 6 is skipped and adds to no sum.
                continue;
            }
            sums[type] += static_cast<float>(value) * 0.001f;
        }
        for (const auto& [type, sum] : sums)
            attributes.RelicAttr().Set(type, sum);
    }
    // Added to the talent layer, unlike the relic sums above, which replace their entries. A
    // talent value of 50 adds 0.05.
    attributes.TalentAttr().AddAttr(
        AttributeTypeEnum::ATTACK_MULTIPLE,
        static_cast<float>(relics.GetRoleRelicTalentAddition(
            m_RoleData->TypeId, static_cast<int>(RelicTalentTypeEnum::AddAttackValue))) *
            0.001f);
    // Must follow both layer changes, as the final values are worked out from the layers and would
    // otherwise miss these bonuses.
    attributes.CalculateFinalAttrData();

    ResumeAction();
    // Comes after the calculation because the bar is filled from MaxHp().
    if (!InMiniGunMode()) {
        if (m_SelectionController) m_SelectionController->ShowSelection(true, true);
        if (HPController* hp = m_HpBarController.Get()) {
            hp->InitHp(MaxHp());
            hp->ShowHP(true);
        }
    }
}

void RoleBase::AutoShow() {
    EnableNavMeshAgent(m_RoleData->IsActive);
    if (engine::NavAgent* agent = m_NavMeshAgent.Get()) agent->Warp(m_RoleData->Position);
    SetActivate(m_RoleData->IsActive);
    // The strength level for attributes starts out equal to the compose level.
    m_RoleData->RoleAttrStrengthLevel = m_RoleData->ComposeLevel;
}

void RoleBase::ReviveShow() {
    GetGameObject().SetActive(true);
    if (engine::CapsuleCollider* collider = m_Collider.Get()) collider->SetEnabled(true);
    SetActivate(true);
    // The effect and the invincibility are both given 3 seconds so that the visible shield ends
    // with the protection; change them together.
    if (EffectSystem* effects = BattleContext::Current().GetEffectSystem())
        effects->AddEff(InvincibleEffectId, this, 3.f);
    SetInvincible(3.f);
}

void RoleBase::OnUpdate(float elapse, float realElapse) {
    TargetableObject::OnUpdate(elapse, realElapse);
    if (!m_RoleData || !m_RoleData->IsActive) return;
    CheckHp();
    // CheckHp may just have run OnDeath, so the flag is tested after it; a hero that died this
    // frame gets no tip, fly text or speed update.
    if (m_IsDeaded) return;
    UpdateDirectionTip(elapse);
    if (m_FlyTextController) m_FlyTextController->Update(elapse);
    moveSpeedMultiple = m_RoleData->MoveSpeedMultiple();
}

// Called each frame for an active hero and straight after ApplyDamage. The dead flag keeps OnDeath
// from running twice for one death.
void RoleBase::CheckHp() {
    if (m_IsDeaded) return;
    if (HPController* hp = m_HpBarController.Get()) {
        hp->UpdateMaxHp(MaxHp());
        hp->UpdateHp(CurHp());
        hp->ShowHpByValue(CurHp());
        hp->UpdateShield(engine::Num::TruncToInt(Shield()));
    }
    if (CurHp() < 1) OnDeath();
}

void RoleBase::OnDeath() {
    // When a handler returns true the hero is neither flagged dead nor deactivated. The handler
    // has to bring HP back to at least 1, or the next CheckHp raises the event again.
    if (deathEvent.Count() > 0 && deathEvent.Invoke()) return; // a handler took the death over
    m_IsDeaded = true;
    m_RoleData->IsActive = false;
    ShowHp(false);
    if (engine::CapsuleCollider* collider = m_Collider.Get()) collider->SetEnabled(false);
    StopMove();
    if (RoleAnimController* anim = m_AnimController.Get()) anim->PlayDie();
    if (m_SelectionController) m_SelectionController->ShowSelection(false, false);
    if (m_FlyTextController) m_FlyTextController->Clear();
    if (SkillManager* skills = GetSkillManager()) skills->ClearSkill();
    if (BattleBuffManager* buffs = GetBattleBuffManager()) buffs->Clear();
    engine::Ref<RoleBase> self(this);
    // Hiding is delayed so the death animation can be seen. The timer is kept in m_DeathTimer so
    // that OnHide can cancel it; otherwise it could hide a hero that had been shown again in the
    // meantime.
    m_DeathTimer = CommonUtility::DelayExecute(
        DeathHideSeconds,
        [self] {
            if (RoleBase* role = self.Get(); role != nullptr && role->Available()) role->HideSelf();
        },
        true);
    FireGameEvent(this, BattleRoleDeadResponseEventArgs::Create(RoleId(), Id(), m_RoleData->ComposeLevel));
}

// Two counters drive the direction tip. With the tip hidden, m_ForwardTipsCD collects time while
// the hero stands still, and moving resets it; at m_ForwardTipsTime the tip is shown. With the tip
// shown, m_StopTipsCD collects time while input moves the hero, and at m_StopTipsTime the tip
// closes.
void RoleBase::UpdateDirectionTip(float elapse) {
    if (m_IsShowDirTips) {
        m_ForwardTipsCD = 0.f;
    } else if (m_IsMoving) {
        m_ForwardTipsCD = 0.f;
        m_StopTipsCD = 0.f;
        return;
    } else {
        m_ForwardTipsCD += elapse;
        if (m_ForwardTipsCD < m_ForwardTipsTime) {
            m_StopTipsCD = 0.f;
            return;
        }
        m_ForwardTipsCD = 0.f;
        FireGameEvent(
            this, UIRoleMoveDirArgs::Create(BattleRoleForwardTipsEnum::SHOW_DIR, &GetGameObject(), nullptr));
        m_IsShowDirTips = true;
    }
    if (IsInputMove) {
        m_StopTipsCD += elapse;
        if (m_StopTipsCD >= m_StopTipsTime) {
            m_StopTipsCD = 0.f;
            FireGameEvent(this,
                          UIRoleMoveDirArgs::Create(BattleRoleForwardTipsEnum::CLOSE_DIR, nullptr, nullptr));
            m_IsShowDirTips = false;
        }
    } else {
        // A pause in the input starts the closing count afresh, so only unbroken input closes the
        // tip.
        m_StopTipsCD = 0.f;
    }
}

void RoleBase::BuildChipTable() {
    // A hero entity without a hero row (the squad itself) holds no skills and so no chips.
    std::vector<int> skills;
    // The ids of both skill lists go to the chip manager as one list, RoleSkill first. The table
    // is rebuilt at each OnShow.
    if (const DRNewRoleBase* row =
            DataTableUtility::LenientRow<DRNewRoleBase>(m_RoleData->VORoleInfo().RoleId)) {
        skills = row->RoleSkill();
        skills.insert(skills.end(), row->NewRoleSkill().begin(), row->NewRoleSkill().end());
    }
    m_ChipManager = std::make_unique<RoleSkillChipManager>(std::move(skills));
    m_ChipManager->Init();
}

void RoleBase::OnHide(bool isShutdown, const std::any& userData) {
    // Also empties m_StepHandlers, which SubscribeEvents requires before it will hook the
    // footsteps again.
    UnsubscribeEvents();
    // The star and hero skills hook these anew when the hero is shown again (a revived squad may be this
    // very object): a handler left over would act twice.
    hitEvent.Clear();
    attackDeath.Clear();
    attackEvent.Clear();
    deathEvent.Clear();
    EnableNavMeshAgent(false);
    IsInputMove = false;
    m_IsMoving = false;
    OnMoveStateChange();
    tween::KillTweensOf(CachedTransform());
    if (HPController* hp = m_HpBarController.Get()) hp->ShowHP(false);
    if (m_SelectionController) m_SelectionController->Clear();
    if (m_FlyTextController) m_FlyTextController->Clear();
    // A hide that comes before the death delay has run out must take the pending timer with it.
    if (m_DeathTimer) {
        m_DeathTimer->Destroy();
        m_DeathTimer.reset();
    }
    StopAllRoutines();
    TargetableObject::OnHide(isShutdown, userData);
}

void RoleBase::OnPhysicsStep() {
    if (Available()) OnFixedUpdate(engine::Time::FixedDeltaTime());
}

void RoleBase::OnFixedUpdate(float fixedDeltaTime) {
    if (m_MotionController) m_MotionController->OnFixedUpdate(fixedDeltaTime);
}

// ---------------------------------------------------------------- operations

void RoleBase::SetActivate(bool isActive) {
    // Keeps the active flag and the navigation agent in step. Code that needs them to differ, such
    // as MoveToDestination, sets them separately.
    if (!m_RoleData) return;
    m_RoleData->IsActive = isActive;
    EnableNavMeshAgent(isActive);
}

void RoleBase::EnableNavMeshAgent(bool enable) {
    // Heroes of CreateType 5 never have their agent switched here, and before the data is bound
    // the call does nothing.
    if (!m_RoleData || m_RoleData->CreateType == 5) return;
    engine::NavAgent* agent = m_NavMeshAgent.Get();
    if (agent == nullptr || agent->Enabled() == enable) return;
    agent->SetEnabled(enable);
}

void RoleBase::ShowHp(bool show) {
    if (HPController* hp = m_HpBarController.Get()) hp->ShowHP(show);
}

// Pushes the values to the bar at once, without the death test that CheckHp makes.
void RoleBase::UpdateHpUI() {
    if (HPController* hp = m_HpBarController.Get()) {
        hp->UpdateMaxHp(MaxHp());
        hp->UpdateHp(CurHp());
        hp->UpdateShield(engine::Num::TruncToInt(Shield()));
    }
}

void RoleBase::UpdateCalculateAttribute() {
    if (game::Attributes* attributes = Attributes()) attributes->CalculateFinalAttrData();
}

void RoleBase::RecoverRememberHp(int curHp, int maxHp) {
    // Restores HP by taking away the missing part: 640 remembered out of 1000 consumes 360. This
    // gives the remembered value only if the hero is at full HP beforehand.
    if (game::Attributes* attributes = Attributes()) attributes->ConsumeHP(maxHp - curHp);
}

void RoleBase::MoveToDestination(const engine::Vector3& point, float speed) {
    if (!m_RoleData) return;
    // Clearing the flag makes OnUpdate skip its hero work during the scripted walk, so HP, tips
    // and fly texts stand still. The agent is enabled directly because SetActivate(true) would set
    // the flag again.
    m_RoleData->IsActive = false;
    IsLoopInvincible = true;
    IsInputMove = false;
    EnableNavMeshAgent(true);
    if (m_MotionController) m_MotionController->MoveToDestination(point, speed);
    engine::Transform& root = GetRoleAngleGameObj().GetTransform();
    engine::Vector3 toPoint = point - root.Position();
    // Dropping the height difference keeps the model upright: it turns about the vertical axis
    // only.
    toPoint.y = 0.f;
    root.SetRotation(engine::Quaternion::LookAlong(toPoint, engine::Vector3::up));
}

int RoleBase::AddGameEffect(int effectId, float lifeTime) {
    auto data = std::make_shared<GameEffectData>(effectId);
    data->Position = CachedTransform().Position();
    // The rotation comes from the model root, since that is the part that turns; the position
    // comes from the entity.
    data->Rotation = GetRoleAngleGameObj().GetTransform().Rotation();
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    data->LifeTime = lifeTime;
    data->ParentEntity = fw::EntityHandle<GameEntity>(this);
    data->IsResetPositionAndRotation = true;
    data->ResetPosition = engine::Vector3();
    return EffectManager::Instance().AddGameEffect(data);
}

void RoleBase::ReduceHP(const std::shared_ptr<DamageInfo>& damageInfo) {
    DoHit(damageInfo);
}

void RoleBase::PlaySound(int soundId) {
    // The check comes before the lookup of the sound component, so a negative id throws even when
    // there is no sound; 0 is accepted.
    if (soundId < 0) throw std::out_of_range("soundId");
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, soundId);
}

void RoleBase::PlaySoundRandom(const std::vector<int>& soundIds) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSoundRandom(*sound, soundIds);
}

void RoleBase::TowardsInput() {
    if (m_MotionController) m_MotionController->TowardsInput();
}

void RoleBase::Vibrate(int milliseconds) {
    engine::World* world = GetGameObject().GetWorld();
    engine::IPlatformBridge* bridge = world != nullptr ? world->GetEngine().GetServices().bridge : nullptr;
    // Without a world or a platform bridge there is nothing to vibrate, and the call ends quietly.
    if (bridge == nullptr) return;
    const engine::BridgeValue name[] = {GetGameObject().Name()};
    engine::BridgeObject vibrator = bridge->Instance(VibratorClass, "GetInstance", name);
    if (!vibrator) return;
    // The pattern (0, ms) first, then the repeat index: -1, no repeat.
    const engine::BridgeValue args[] = {int64_t{0}, int64_t{milliseconds}, int32_t{-1}};
    bridge->Call(vibrator, "SetVibrator", args);
}

// ---------------------------------------------------------------- hits and heals

void RoleBase::OnAddBuff(BuffType buffType, BuffEffectEnum buffEffectType) {
    TargetableObject::OnAddBuff(buffType, buffEffectType);
    // Adding a poison buff sends +1 and OnRemoveBuff sends -1, so the two calls must stay paired
    // for a listener that keeps count.
    if (buffType == BuffType::中毒)
        FireGameEvent(this, BattleUIRolePoisoningUpdateRequestEventArgs::Create(1));
}

void RoleBase::OnRemoveBuff(BuffType buffType, BuffEffectEnum buffEffectType) {
    TargetableObject::OnRemoveBuff(buffType, buffEffectType);
    if (buffType == BuffType::中毒)
        FireGameEvent(this, BattleUIRolePoisoningUpdateRequestEventArgs::Create(-1));
}

// The full damage path: crit, defense and shield are applied to a copy, so the caller's DamageInfo
// keeps its figures. REAL damage skips the formula and the shield. hitEvent is raised before the
// amount is known, even for a hit that ends up doing nothing.
void RoleBase::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !m_RoleData) return;
    if (HeroesInvincibleForTests() || IsDead()) return;
    hitEvent.Invoke("RoleBase.hitEvent");
    const std::shared_ptr<DamageInfo> hit = damageInfo->CopySelf();
    int damage = hit->Damage;
    if (damage >= 1) {
        if (hit->DamageType != DamageType::REAL) {
            damage = DamageFormula::GetDamage(damage, hit->GetCritRate(), hit->GetCritBoost(),
                                              m_RoleData->Defense(), m_RoleData->CritResist());
            damage = ConsumeShield(damage);
        }
        // A result of exactly 1 is replaced by 0.1% of maximum HP, rounded up: with 2500 HP it
        // becomes 3. This applies to REAL damage too, while a hit reduced to 0 stays 0.
        if (damage == 1) damage = engine::Num::CeilToInt(static_cast<float>(MaxHp()) * 0.001f);
    }
    const int hpBefore = CurHp();
    ConsumeHP(damage);
    // The tally gets the HP difference around ConsumeHP, not the computed damage.
    SquadDamageTally::Instance().Add(hpBefore - CurHp());
    Vibrate(HitVibrateMilliseconds);
    // Runs the death test in this same call instead of waiting for the next OnUpdate.
    CheckHp();
}

// The direct path, also used by ReduceHP: the amount is taken as it is, without crit, defense,
// shield or hitEvent. It makes no death test itself, so an active hero brought below 1 HP dies at
// the CheckHp of its next update.
void RoleBase::DoHit(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !IsCanHurt) return;
    if (IsInvincible()) {
        fw::LocalizationComponent* localization = GameEntry::Localization();
        // The localization entry only decides whether a text appears; the word shown is fixed.
        if (localization != nullptr && localization->HasRawString("text_Chipdescription_Invincible") &&
            m_FlyTextController)
            m_FlyTextController->AddFlyText(FlyTextTypeEnum::INVINCIBLE, FlyTextColorEnum::GOLD, 1, "Miss");
        Vibrate(HitVibrateMilliseconds);
        return;
    }
    if (!GetGameObject().ActiveInTree()) return;
    // Raises the amount to at least 1 in the caller's own object, so the caller sees the changed
    // figure afterwards.
    damageInfo->Damage = std::max(1, damageInfo->Damage);
    const int hpBefore = CurHp();
    ConsumeHP(damageInfo->Damage);
    SquadDamageTally::Instance().Add(hpBefore - CurHp());
    TargetableObject* attacker = damageInfo->Attacker();
    // Some attackers ask for no number over heroes; the HP is lost all the same.
    const bool silent = attacker != nullptr && attacker->HidesHitNumberOnHeroes();
    if (!silent && m_FlyTextController)
        m_FlyTextController->AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::RED, 1,
                                        -damageInfo->Damage);
}

void RoleBase::AddHP(int value) {
    std::vector<float> boost;
    IStarSkills* stars = BattleContext::Current().StarSkills();
    // The boost is applied before the fly text is made, so the number shown is the one passed on
    // to the base class. A missing star skill or an empty list leaves the value as it is.
    if (stars != nullptr && stars->GetStarSkillData(HealBoostStarSkill, boost) && !boost.empty())
        value = DamageFormula::CeilBoost(boost[0], value);
    if (m_FlyTextController) {
        if (value < 1)
            m_FlyTextController->AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::RED, 1, value);
        else
            m_FlyTextController->AddFlyText(FlyTextTypeEnum::ADD, FlyTextColorEnum::GREEN, 1, value);
    }
    TargetableObject::AddHP(value);
    UpdateHpUI();
}

void RoleBase::AddHPPercent(float percent) {
    // Takes a fraction, not a whole percentage: 0.25 of 1999 HP is 499.75 and heals 499 before any
    // star boost.
    AddHP(engine::Num::TruncToInt(static_cast<float>(MaxHp()) * percent));
}

void RoleBase::OnBuffAttrChange(const AttributeChanges& changes) {
    // Only shows the number for an HP change made by a buff; HP itself is not touched here.
    if (!changes.Contains(AttributeTypeEnum::HP) || !m_FlyTextController) return;
    // The fraction is cut off before the sign is tested, so -0.6 becomes 0 and takes the green
    // branch.
    const int change = engine::Num::TruncToInt(changes.At(AttributeTypeEnum::HP));
    if (change < 0)
        m_FlyTextController->AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::RED, 1, change);
    else
        m_FlyTextController->AddFlyText(FlyTextTypeEnum::ADD, FlyTextColorEnum::GREEN, 1, change);
}

void RoleBase::Frozen(bool present) {
    if (present) {
        StopAction();
        StopMove();
    } else {
        ResumeAction();
        ResumeMove();
    }
}

// Stops movement only; unlike Frozen it leaves the hero's actions running.
void RoleBase::Dizziness(bool present) {
    if (present)
        StopMove();
    else
        ResumeMove();
}

void RoleBase::StopTime(bool present) {
    IsBeStopTime = present;
    if (present) {
        StopAction();
        StopMove();
        return;
    }
    // When the time stop ends on a hero that still has the freeze buff, action and movement stay
    // stopped; Frozen(false) resumes them.
    if (IsHaveBuff(BuffType::冰冻)) return;
    ResumeAction();
    ResumeMove();
}

void RoleBase::StopMove() {
    m_IsMoving = false;
    OnMoveStateChange();
}

// Turns percentages of maximum HP into points before the base class stores the shield. With 2000
// HP, a DECAY shield whose numberMax is 15 gets 300 in both numbers; a FROST shield has only its
// number converted. Other types pass through unchanged. The conversion writes into the given
// object, so each grant needs its own ShieldData.
void RoleBase::AddShield(const std::shared_ptr<ShieldData>& shield) {
    if (!shield) return;
    const float maxHp = static_cast<float>(MaxHp());
    if (shield->type == ShieldTypeEnum::DECAY) {
        const float percent = static_cast<float>(shield->numberMax);
        shield->numberMax = engine::Num::TruncToInt(maxHp * percent * 0.01f);
        shield->number = shield->numberMax;
    } else if (shield->type == ShieldTypeEnum::FROST) {
        shield->number = engine::Num::TruncToInt(maxHp * static_cast<float>(shield->number) * 0.01f);
    }
    TargetableObject::AddShield(shield);
}

void RoleBase::AddMaxHpPercent(float percent) {
    game::Attributes* attributes = Attributes();
    if (attributes == nullptr) return;
    // The talent layer alone does not change the final values, so a recalculation has to follow;
    // here it also comes before the heal, which refreshes the bar with MaxHp().
    attributes->TalentAttr().AddAttr(AttributeTypeEnum::MAX_HP_MULTIPLE, percent);
    attributes->CalculateFinalAttrData();
    AddHP(attributes->BaseAttr().MaxHP() * attributes->TalentAttr().MaxHpMultiple());
}

void RoleBase::AddRoleDefPercent(float percent) {
    if (game::Attributes* attributes = Attributes()) {
        // Calls add up in the talent layer: two calls with 0.1 raise the multiple by 0.2.
        attributes->TalentAttr().AddAttr(AttributeTypeEnum::DEFENSE_MULTIPLE, percent);
        attributes->CalculateFinalAttrData();
    }
}

void RoleBase::AddRoleCritRate(float percent) {
    if (game::Attributes* attributes = Attributes()) {
        attributes->TalentAttr().AddAttr(AttributeTypeEnum::CRIT_RATE, percent);
        attributes->CalculateFinalAttrData();
    }
}

void RoleBase::PermanentReduceRoleSkillCd(float percent) {
    if (game::SkillManager* skills = GetSkillManager()) skills->PermanentReduceRoleSkillCd(percent);
}

// ---------------------------------------------------------------- footsteps

void RoleBase::SubscribeEvents() {
    RoleAnimEvent* events = m_AnimEvent.Get();
    // A filled m_StepHandlers means the hooks are in place; without this test a second call would
    // play each footstep twice.
    if (events == nullptr || !m_StepHandlers.empty()) return;
    // The order here has to match both StepSoundIds and the removals in UnsubscribeEvents, since
    // all three go by the index.
    engine::HandlerList<>* lists[4] = {&events->OnStep1Event, &events->OnStep2Event,
                                       &events->OnStepBack1Event, &events->OnStepBack2Event};
    engine::Ref<RoleBase> self(this);
    for (int i = 0; i < 4; ++i)
        m_StepHandlers.push_back(lists[i]->Add([self, i] {
            if (RoleBase* role = self.Get()) role->PlaySound(StepSoundIds[i]);
        }));
}

void RoleBase::UnsubscribeEvents() {
    RoleAnimEvent* events = m_AnimEvent.Get();
    // Handlers are removed only when the full set of four was added, so the indexes below stay in
    // range; the list is emptied in either case.
    if (events != nullptr && m_StepHandlers.size() == 4) {
        events->OnStep1Event.Remove(m_StepHandlers[0]);
        events->OnStep2Event.Remove(m_StepHandlers[1]);
        events->OnStepBack1Event.Remove(m_StepHandlers[2]);
        events->OnStepBack2Event.Remove(m_StepHandlers[3]);
    }
    m_StepHandlers.clear();
}

} // namespace game
