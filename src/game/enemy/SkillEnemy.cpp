/*
 * Runs the monsters that fight with skills under a behaviour tree, and the elites and bosses built
 * on them. A spawn leaves the body hidden with its skills registered; being born then enables the
 * agent and the tree, and showing the renderer makes it active and able to collide. Hits pass
 * through defence and shield into HP, and reaching zero leads to death, which in one battle mode
 * makes a boss come back stronger after a delay. Elites and bosses wrap these same steps to keep
 * an HP bar, effects and battle events in step. Bodies are pooled, so what belongs to one spawn is
 * renewed on show, and delayed work holds handles or copies rather than the body itself.
 */
#include "game/enemy/SkillEnemy.h"

#include <algorithm>

#include "behavior/TreeComponent.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/core/Num.h"
#include "engine/navigation/NavAgent.h"
#include "framework/Log.h"
#include "game/core/CoroutineManager.h"
#include "game/core/CoroutineMono.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/BattleBossHpUptadeEventArgs.h"
#include "game/enemy/BattleBossWarningRequestEventArgs.h"
#include "game/enemy/BattleCameraFollowBossRequestEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/enemy/BattleReportRecordDamageRequestEvent.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/GameEntityData.h"
#include "game/entity/HPController.h"
#include "game/entity/SkillManager.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

namespace {

// A lethal hit leaves this much HP before the kind is asked whether it changes state.
constexpr int GuardHp = 10;
// A hit of this skill id is never absorbed by the enemy's free hits.
constexpr int UnabsorbableSkillId = -999999;
constexpr float EliteBarHeight = 3.f;
constexpr int EliteRingEffect = 30004;
// Used for the elite's ring and for the rampage effect of a reborn boss alike.
constexpr float RingLifeTime = 999.f;
constexpr int EliteAvoidancePriority = 30;
constexpr int EliteWarningType = 1;
constexpr float BossBarHeight = 5.f;
constexpr int BossAvoidancePriority = 10;
constexpr int RampageEffect = 200001;
// Seconds between a boss's death and its return, waited out in Rebirth.
constexpr float RebirthDelay = 4.3f;

} // namespace

// ---------------------------------------------------------------- life cycle

void SkillEnemy::OnInit(const std::any& userData) {
    Enemy::OnInit(userData);
    engine::GameObject& go = GetGameObject();
    m_Animator = go.GetComponent<engine::Animator>();
    // The animator may sit on the body itself or on a child; the body's own one wins, and
    // otherwise the first found below it is taken.
    if (m_Animator.Get() == nullptr)
        if (auto animators = go.FindAllInChildren<engine::Animator>(true); !animators.empty())
            m_Animator = animators.front();
    // Cleared first, so that a repeated init does not list the same meshes twice.
    m_SkinnedMeshRenderers.clear();
    for (engine::SkinnedMeshRenderer* mesh : go.FindAllInChildren<engine::SkinnedMeshRenderer>(true))
        m_SkinnedMeshRenderers.emplace_back(mesh);
    m_skillEffectControl = go.GetComponent<SkillEffectControl>();
}

void SkillEnemy::OnShow(const std::any& userData) {
    Enemy::OnShow(userData);
    // A spawned body waits off stage: this hides it, makes it inactive and turns its collider off
    // until it is shown.
    ShowRenderer(false);
    InitSkill();
    clips.clear();
    // A body reused from the pool starts from its first state: a clip its previous monster was playing
    // (a boomer's explosion, say) would otherwise play on and fire its events on this one while it waits
    // to be put into play.
    if (engine::Animator* animator = m_Animator.Get()) {
        animator->ResetStates();
        clips = animator->Clips();
    }
}

void SkillEnemy::InitProperty() {
    Enemy::InitProperty();
    // Set after the base call, so the value stands whatever the base does to it.
    IsShow = false;
}

void SkillEnemy::InitSkill() {
    // Without enemy data the monster simply has no skills, and UseSkill then has nothing to start.
    if (!m_EnemyData) return;
    for (const auto& [skillId, row] : m_EnemyData->SkillDatas()) {
        (void)row;
        AddSkill(skillId);
    }
}

// ---------------------------------------------------------------- coming on stage

void SkillEnemy::ShowRenderer(bool isActive) {
    // Looks, activity and collider change together here; the elite and boss versions call this
    // first and then add their meshes, bar and events.
    Enemy::ShowRenderer(isActive);
    SetActive(isActive);
    EnableCollider(isActive);
}

void SkillEnemy::EnemyToBeBorn() {
    if (engine::NavAgent* agent = m_NavMeshAgent.Get()) {
        EnableAgent(true);
        agent->SetStopped(false);
    }
    // The tree is given first: enabling starts only a tree the component holds.
    Enemy::EnemyToBeBorn();
    EnableBTree(true);
    bt::TreeComponent* tree = m_BTree.Get();
    if (tree != nullptr && tree->Tree() != nullptr) return;
    // Only its tree brings the body on stage: a monster without one is a content error and stays hidden
    // (the content check refuses such a row).
    const DRMonsterBase* row = m_EnemyData ? m_EnemyData->BaseData() : nullptr;
    // With no row at all the message still comes out, naming the model "(none)" and the type 0.
    fw::Log::Error(
        "MonsterBase row " + std::to_string(MonsterId()) + ": the model " +
        (row != nullptr ? row->AssetName() : std::string("(none)")) + " gives no tree for BehaviorType " +
        std::to_string(row != nullptr ? row->BehaviorType() : 0) + "; the monster stays off stage");
}

void SkillEnemy::InitTreeVariables() {
    SetTreeVariablesFromData();
}

// ---------------------------------------------------------------- skills and animation

float SkillEnemy::UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName) {
    return UseSkill(skillId, targetPos, actionName, 0.f);
}

// Returns the length of the action's clip, so a caller can tell how long the skill's animation
// runs. It returns 0 when the skill may not be used now, and also when the animator or its
// controller is absent, so 0 alone does not prove that the skill was refused. The action name
// serves both as the state to play and as the clip to measure, so the two must be named alike.
float SkillEnemy::UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName,
                           float crossFadeTime) {
    (void)targetPos;
    if (!m_SkillManager || !m_SkillManager->IsCanUsedSkill(skillId, 0.f)) return 0.f;
    m_CurrentSkillId = skillId;
    // The use is recorded before the animation starts, so it counts even on a body without an
    // animator.
    m_SkillManager->UsedSkill(skillId);
    PlayAnimation(actionName, crossFadeTime);
    return GetAnimatorLength(actionName);
}

void SkillEnemy::PlayAnimation(const std::string& aniName, float crossFadeTime) {
    engine::Animator* animator = m_Animator.Get();
    if (animator == nullptr) return;
    // A fade time of 0 or less cuts straight to the animation from its start; the shorter UseSkill
    // always takes this way.
    if (crossFadeTime > 0.f)
        animator->CrossFade(aniName, crossFadeTime);
    else
        animator->Play(aniName, 0, 0.f);
}

void SkillEnemy::SetPlaySpeed(float speed) {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetSpeed(speed);
    // Kept even without an animator: this is the speed ResumeAction gives back after a pause.
    m_AnimationSpeed = speed;
}

float SkillEnemy::AssignAnimationTime(const std::string& aniName) {
    return GetAnimatorLength(aniName);
}

// The length is the clip's own and takes no account of the play speed: at speed 2 a clip of 3
// seconds still gives 3.
float SkillEnemy::GetAnimatorLength(const std::string& clipName) const {
    engine::Animator* animator = m_Animator.Get();
    if (animator == nullptr || animator->Controller() == nullptr) return 0.f;
    return animator->Controller()->ClipLength(clipName);
}

// Adds an event to a clip of the given animator and tells whether it was added; an absent
// animator, controller or clip gives false and changes nothing.
bool SkillEnemy::AddAnimationEvent(engine::Animator* animator, const std::string& clipName,
                                   const std::string& eventFunctionName, float percentage, int intParameter,
                                   float floatParameter, const std::string& stringParameter) {
    if (animator == nullptr || animator->Controller() == nullptr) return false;
    const engine::AnimationClipInfo* clip = animator->Controller()->FindClip(clipName);
    if (clip == nullptr) return false;
    engine::AnimationClipEvent event;
    // Despite its name, percentage is a fraction of the clip: 0.5 on a clip of 2 seconds puts the
    // event at 1 second, while 50 would put it at 100.
    event.time = percentage * clip->length;
    event.function = eventFunctionName;
    event.intValue = intParameter;
    event.floatValue = floatParameter;
    // A handler given no text of its own receives the clip's name, so it can tell which clip fired
    // it.
    event.stringValue = stringParameter.empty() ? clipName : stringParameter;
    const bool added = animator->AddClipEvent(clipName, event);
    // The clips member is a copy of the animator's list, so it is fetched again after a change;
    // events put on some other animator leave it alone.
    if (added && animator == m_Animator.Get()) clips = animator->Clips();
    return added;
}

// Clears the events in the copied clip list and in the animator, since emptying one does not empty
// the other.
void SkillEnemy::CleanAllEvent() {
    for (engine::AnimationClipInfo& clip : clips)
        clip.events.clear();
    if (engine::Animator* animator = m_Animator.Get()) animator->ClearClipEvents();
}

int SkillEnemy::GetEffectIDbySkillName(const std::string& clipName) const {
    const SkillEffectControl* control = m_skillEffectControl.Get();
    return control != nullptr ? control->GetEffectIDbySkillName(clipName) : 0;
}

// Hangs an effect on this enemy, with no offset or turn of its own, for lifeTime. Returns what the
// effect manager gives for it, or 0 when no data exists for the effect id.
int SkillEnemy::AttachEffect(int effectId, float lifeTime) {
    std::shared_ptr<GameEffectData> data =
        BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
    if (!data) return 0;
    data->Position = CachedTransform().Position();
    data->Scale = engine::Vector3{1.f, 1.f, 1.f};
    data->LifeTime = lifeTime;
    data->ParentEntity = fw::EntityHandle<GameEntity>(this);
    data->IsResetPositionAndRotation = true;
    data->ResetPosition = engine::Vector3{};
    data->ResetRotation = engine::Quaternion::Identity();
    return EffectManager::Instance().AddGameEffect(data);
}

// Asks for an HP bar at the given height. The bar is picked up in the callback, so m_ui_Hp can be
// empty after this returns, and the methods that use the bar test for that.
void SkillEnemy::AddHpBar(float height) {
    HpParentData data;
    data.Type = 0;
    data.Owner = &GetGameObject();
    data.Hp_Height = height;
    // The callback holds a reference it must resolve, not a bare pointer, so it does nothing if
    // the enemy has gone before the bar is ready.
    engine::Ref<SkillEnemy> self(this);
    data.InitAction = [self] {
        SkillEnemy* enemy = self.Get();
        if (enemy == nullptr) return;
        auto bars = enemy->GetGameObject().FindAllInChildren<HPController>(true);
        if (bars.empty()) return;
        enemy->m_ui_Hp = bars.front();
        bars.front()->InitHp(enemy->CurHp());
        // Calls to ShowHpBar made before the bar existed had no effect, so its visibility is taken
        // from the enemy's present state here.
        bars.front()->ShowHP(enemy->IsActive());
    };
    HPController::AddHpToObject(data);
}

void SkillEnemy::ShowHpBar(bool show) {
    if (HPController* bar = m_ui_Hp.Get()) bar->ShowHP(show);
}

void SkillEnemy::UpdateHpBar() {
    if (HPController* bar = m_ui_Hp.Get(); bar != nullptr && m_Data) bar->UpdateHp(CurHp());
}

// Searches the children at each call instead of using the list from OnInit, so meshes attached
// since then are switched as well.
void SkillEnemy::ShowSkinnedMeshes(bool show) {
    for (engine::SkinnedMeshRenderer* mesh :
         GetGameObject().FindAllInChildren<engine::SkinnedMeshRenderer>(true))
        mesh->SetEnabled(show);
}

// ---------------------------------------------------------------- hits and heals

void SkillEnemy::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    // Hits on a body that is off stage, dead, unhurtable or invincible are dropped here, before
    // any free hit, shield or buff is touched.
    if (!damageInfo || !m_Data || !IsActive() || m_IsDeaded || IsDead() || !IsCanHurt || IsInvincible())
        return;
    // The steps below rewrite the damage, so they work on a copy; the caller's object may be
    // shared with other targets of the same hit.
    std::shared_ptr<DamageInfo> d = damageInfo->CopySelf();
    TargetableObject::ApplyDamage(d); // the damage-taken scaling
    // The steps sit in a lambda so that an early return ends only the hit itself; the death check
    // after it still runs. Damage scaled below 1 skips them all, including the hit's buffs.
    if (d->Damage >= 1)
        [&] {
            if (m_EnemyData && m_EnemyData->InjuryFreeNum >= 1 && d->SkillId != UnabsorbableSkillId) {
                --m_EnemyData->InjuryFreeNum;
                if (m_EnemyData->InjuryFreeNum < 1) return; // a free hit: absorbed whole
            }
            bool isCrit = false;
            // REAL damage passes by both the defence formula and the shield. IgnoreDefenses passes
            // by the formula alone, so the shield still takes its part, and such a hit is never
            // shown as a critical. A formula result below zero counts as 0, so defence cannot turn
            // a hit into healing.
            if (d->DamageType != DamageType::REAL) {
                if (!d->IgnoreDefenses)
                    d->Damage = std::max(0, DamageFormula::GetDamage(d->Damage, d->GetCritRate(),
                                                                     d->GetCritBoost(), m_Data->Defense(),
                                                                     m_Data->CritResist(), isCrit));
                d->Damage = ConsumeShield(d->Damage);
            }
            if (CurHp() - d->Damage <= 0) {
                // The kind may keep the monster at 10 HP to change state.
                ConsumeHP(CurHp() - GuardHp);
                if (IsCanChangeState()) return;
            }
            // Only hits with a positive skill id enter the battle report, with the damage left
            // after defence and shield.
            if (d->SkillId >= 1)
                FireGameEvent(this,
                              BattleReportRecordDamageRequestEvent::Create(d->SkillId, Id(), d->Damage));
            // HP falls before OnHit is called, because the elite and boss versions of OnHit draw
            // the bar and report from the current HP.
            ConsumeHP(d->Damage);
            AddHPFlyText(-d->Damage, isCrit);
            OnHit(d);
            AddBuffList(d->BuffList);
        }();
    // The flag is tested again because the hit's own handlers or buffs may already have brought
    // the death about; without the test it would be handled twice.
    if (CurHp() <= 0 && !m_IsDeaded) {
        EnemyDie();
        OnDead();
    }
}

void SkillEnemy::OnHit(const std::shared_ptr<DamageInfo>& damageInfo) {
    Enemy::OnHit(damageInfo);
}

void SkillEnemy::AddHP(int number) {
    // Either of these two buffs blocks the heal completely, and then no HP event is sent.
    if (IsHaveBuff(BuffType::禁疗) || IsHaveBuff(BuffType::凝滞)) return;
    Enemy::AddHP(number);
    if (m_Data)
        FireGameEvent(this, BattleBossHpUptadeEventArgs::Create(MonsterId(), CurHp(), MaxHp(), number > 0));
}

void SkillEnemy::OnBuffAttrChange(const AttributeChanges& changes) {
    Enemy::OnBuffAttrChange(changes);
    // The fly text shows whole numbers, cut toward zero: a change of 12.7 is shown as 12, and one
    // of -0.4 as 0.
    if (const float* hp = changes.Find(AttributeTypeEnum::HP))
        AddHPFlyText(engine::Num::TruncToInt(*hp), false);
}

bool SkillEnemy::IsShowFlyText() {
    return EnemyBattleContext::Current().CurrentBattleMode() != BattleModeEnum::MINIGUN;
}

// ---------------------------------------------------------------- pauses

void SkillEnemy::StopAction() {
    if (engine::Animator* animator = m_Animator.Get()) {
        // Only a running speed is remembered. If a second stop comes while the animator stands at
        // 0, the first value survives: stopped twice from 1.5, it resumes at 1.5 and not at 0.
        if (animator->Speed() > 0.f) m_AnimationSpeed = animator->Speed();
        animator->SetSpeed(0.f);
    }
    if (bt::TreeComponent* tree = m_BTree.Get()) tree->Disable(true);
}

void SkillEnemy::ResumeAction() {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetSpeed(m_AnimationSpeed);
    // Only a paused tree is enabled, so resuming does not start one that was never paused.
    if (bt::TreeComponent* tree = m_BTree.Get(); tree != nullptr && tree->IsPaused()) tree->Enable();
}

void SkillEnemy::StopMove() {
    if (engine::NavAgent* agent = m_NavMeshAgent.Get()) agent->SetSpeed(0.f);
    if (bt::TreeComponent* tree = m_BTree.Get()) tree->Disable(true);
}

void SkillEnemy::ResumeMove() {
    if (bt::TreeComponent* tree = m_BTree.Get(); tree != nullptr && tree->IsPaused()) tree->Enable();
}

void SkillEnemy::Frozen(bool isFreeze) {
    // A corpse ignores thawing as well as freezing; otherwise a freeze ending after death would
    // set its tree going again.
    if (m_IsDeaded) return;
    if (isFreeze) {
        StopAction();
        StopMove();
    } else {
        ResumeAction();
        ResumeMove();
    }
    Enemy::Frozen(isFreeze);
}

// Stops the agent and the tree but leaves the animator running, where freezing halts that too.
void SkillEnemy::Dizziness(bool isDizziness) {
    if (m_IsDeaded) return;
    if (isDizziness)
        StopMove();
    else
        ResumeMove();
    Enemy::Dizziness(isDizziness);
}

// ---------------------------------------------------------------- death

void SkillEnemy::OnDead() {
    Enemy::OnDead();
    EnableAgent(false);
}

// ---------------------------------------------------------------- elites

void EliteEnemy::OnInit(const std::any& userData) {
    SkillEnemy::OnInit(userData);
    // The bar is asked for once per body, at init; each later spawn only sets it anew in OnShow.
    AddUiHp();
}

void EliteEnemy::OnShow(const std::any& userData) {
    SkillEnemy::OnShow(userData);
    // If the bar is not there yet this is skipped, and the callback in AddHpBar sets its first HP
    // instead.
    if (HPController* bar = m_ui_Hp.Get()) bar->InitHp(CurHp());
    if (engine::NavAgent* agent = m_NavMeshAgent.Get()) agent->SetAvoidancePriority(EliteAvoidancePriority);
}

void EliteEnemy::OnUpdate(float elapse, float realElapse) {
    SkillEnemy::OnUpdate(elapse, realElapse);
    // Redrawn at every update, so HP changes that are not hits, such as heals, reach the bar too.
    UpdateHp();
}

void EliteEnemy::AddUiHp() {
    AddHpBar(EliteBarHeight);
}

void EliteEnemy::AddRing() {
    AttachEffect(EliteRingEffect, RingLifeTime);
}

void EliteEnemy::UpdateHp() {
    if (!m_IsDeaded) UpdateHpBar();
}

void EliteEnemy::ShowRenderer(bool isActive) {
    SkillEnemy::ShowRenderer(isActive);
    ShowSkinnedMeshes(isActive);
    ShowHpBar(isActive);
    if (!isActive) return;
    // Elites that split out of another monster come without a warning; one without enemy data is
    // still announced.
    if (!m_EnemyData || m_EnemyData->m_BronType != EnemyBronType::SPLITOUT)
        FireGameEvent(this, BattleBossWarningRequestEventArgs::Create(EliteWarningType, MonsterId()));
    AddRing();
}

void EliteEnemy::OnHit(const std::shared_ptr<DamageInfo>& damageInfo) {
    SkillEnemy::OnHit(damageInfo);
    UpdateHp();
}

void EliteEnemy::OnDead() {
    SkillEnemy::OnDead();
    ShowHpBar(false);
}

// ---------------------------------------------------------------- bosses

void BossEnemy::OnInit(const std::any& userData) {
    SkillEnemy::OnInit(userData);
    const std::shared_ptr<EnemyData> data = EntityDataAs<EnemyData>(userData);
    const DRMonsterBase* row = data ? data->BaseData() : nullptr;
    // In the two modes of IsCanShowRender a boss gets its bar at once. Elsewhere it gets one here
    // only if its row asks for no timeline; a boss without a row counts as having none.
    if (IsCanShowRender() || row == nullptr || !row->IsShowTimeLine()) AddUiHp();
}

void BossEnemy::OnShow(const std::any& userData) {
    SkillEnemy::OnShow(userData);
    ShowRampage();
    if (HPController* bar = m_ui_Hp.Get()) bar->InitHp(CurHp());
    if (engine::NavAgent* agent = m_NavMeshAgent.Get()) agent->SetAvoidancePriority(BossAvoidancePriority);
}

void BossEnemy::AddUiHp() {
    AddHpBar(BossBarHeight);
}

void BossEnemy::ShowRampage() {
    // Only a boss made by Rebirth carries this flag, as far as this code sets it, so a first
    // appearance has no rampage effect.
    if (m_EnemyData && m_EnemyData->m_IsRebirth) AttachEffect(RampageEffect, RingLifeTime);
}

// Tests nothing but the battle mode, in spite of its name. In these two modes the boss's meshes
// are not switched with the renderer, no HP is reported on showing, and the camera is not sent to
// its death.
bool BossEnemy::IsCanShowRender() const {
    const BattleModeEnum mode = EnemyBattleContext::Current().CurrentBattleMode();
    return mode == BattleModeEnum::RUNAWAY || mode == BattleModeEnum::ROADOFTRIAL;
}

void BossEnemy::UpdateBossDisplay() {
    if (m_Data)
        FireGameEvent(this, BattleBossHpUptadeEventArgs::Create(MonsterId(), CurHp(), MaxHp(), false));
}

void BossEnemy::ShowRenderer(bool isActive) {
    SkillEnemy::ShowRenderer(isActive);
    ShowHpBar(isActive);
    if (IsCanShowRender()) return;
    ShowSkinnedMeshes(isActive);
    if (isActive) UpdateBossDisplay();
}

void BossEnemy::OnHit(const std::shared_ptr<DamageInfo>& damageInfo) {
    SkillEnemy::OnHit(damageInfo);
    UpdateHpBar();
    // Only ROADOFTRIAL is left out here: in RUNAWAY hits are reported, although showing the boss
    // is not.
    if (EnemyBattleContext::Current().CurrentBattleMode() != BattleModeEnum::ROADOFTRIAL) UpdateBossDisplay();
}

void BossEnemy::DealCamera() {
    // The camera goes to the boss only when its death leaves the battle finished.
    if (IsCanShowRender() || !EnemyBattleContext::Current().IsBattleFinish()) return;
    FireGameEvent(this, BattleCameraFollowBossRequestEventArgs::Create(
                            engine::Ref<engine::GameObject>(&GetGameObject())));
}

void BossEnemy::OnDead() {
    DealCamera();
    ShowHpBar(false);
    SkillEnemy::OnDead();
    // Only RUNAWAY goes on to a rebirth. A boss that was itself reborn is not excluded, so its
    // death schedules the next one.
    if (EnemyBattleContext::Current().CurrentBattleMode() != BattleModeEnum::RUNAWAY) return;
    // The corpse may sink and go before the rebirth is due, and a hidden boss hosts nothing: the wait
    // runs on the battle's host, which a battle's clean-up stops.
    CoroutineManager* routines = CoroutineManager::Instance();
    CoroutineMono* host = routines != nullptr ? routines->BattleUiCoroutineMgr() : nullptr;
    if (host != nullptr && host->IsActiveAndEnabled())
        host->StartRoutine(DeadRebirth());
    else
        StartRoutine(DeadRebirth());
}

namespace {

// What a rebirth takes from the boss that died, kept apart from its body, which the pool may hand to
// another monster (or to the reborn boss itself) before the rebirth is due.
struct DeadBoss {
    int monsterId = 0;
    int maxHp = 0;
    float attack = 0.f;
    engine::Vector3 diedAt;
    fw::EntityHandle<BossEnemy> corpse;
};

// Waits, then shows a new boss of the same monster id with raised attributes. It is a free
// function taking its data by value, so the coroutine keeps its own copy and needs no living boss
// during the wait.
engine::Routine Rebirth(DeadBoss dead) {
    co_await engine::WaitSeconds{RebirthDelay};
    // A battle cleared in the meantime takes its rebirths with it.
    const EnemyBattleContext& battle = EnemyBattleContext::Current();
    // The mode is tested again because a different battle may be running by now.
    if (!battle.HasBattle() || battle.CurrentBattleMode() != BattleModeEnum::RUNAWAY) co_return;
    auto data = std::make_shared<EnemyData>(dead.monsterId);
    data->Name = "Boss";
    data->Rotation = engine::Quaternion::Identity();
    data->m_EnemyType = EnemyType::BOSS;
    data->Height = 2.f;
    data->m_IsRebirth = true;
    data->Scale = engine::Vector3{1.f, 1.f, 1.f};
    // Where the corpse lies now; where the boss died once the corpse has gone.
    BossEnemy* corpse = dead.corpse.Get();
    data->Position = corpse != nullptr ? corpse->CachedTransform().Position() : dead.diedAt;
    game::Attributes& attributes = data->Attributes();
    const float maxHp = static_cast<float>(dead.maxHp);
    // With 5000 max HP and 50 attack at death, this adds 5000 to both max HP and HP, and 200 to
    // attack. The final values are worked out only after all three are in.
    attributes.StrengthAttr().AddAttr(AttributeTypeEnum::MAX_HP, maxHp);
    attributes.StrengthAttr().AddAttr(AttributeTypeEnum::HP, maxHp);
    attributes.StrengthAttr().AddAttr(AttributeTypeEnum::ATTACK, 4.f * dead.attack);
    attributes.CalculateFinalAttrData();
    const fw::EntityLogicClass* logic = EntityExtension::FindLogicClass(data->ClassName);
    if (logic == nullptr) {
        fw::Log::Error("the reborn boss " + std::to_string(dead.monsterId) +
                       " names no logic class: GameMain." + data->ClassName);
        // Leaving here also skips the target number event, so a rebirth that fails does not
        // announce a boss.
        co_return;
    }
    EntityExtension::ShowClass(EntityShow::ShowEnemy, *logic, data);
    FireGameEvent(corpse, BattleEnemyTargetNumUpdateRequestEventArgs::Create(1));
}

} // namespace

// Not a coroutine itself: it has no co_await, so the values are read at the moment of death, when
// OnDead calls it, and only the returned routine waits. Made into a coroutine, it could read them
// from a body already given to another monster.
engine::Routine BossEnemy::DeadRebirth() {
    DeadBoss dead;
    dead.monsterId = MonsterId();
    dead.maxHp = MaxHp();
    // Without attributes the attack counts as 0, and the rebirth then adds no attack.
    dead.attack = this->Attributes() != nullptr ? this->Attributes()->GetAttack() : 0.f;
    dead.diedAt = CachedTransform().Position();
    dead.corpse = fw::EntityHandle<BossEnemy>(this);
    return Rebirth(std::move(dead));
}

} // namespace game
