/*
 * Runs a mirror from the moment it shows until it breaks, and keeps the per-bride tally of
 * mirrors. OnShow ties the mirror to its creator and starts two timed routines, one for its
 * standing effect and one that makes it active. OnUpdate then drives two counters, for the bride's
 * buff and for the ghosts, and both need the battle unfinished and m_Creator set. Hits go from
 * ApplyDamage to OnHit and, at no HP, to OnDead, which reports the loss to the bride and the
 * tally. The HP bar arrives by callback, so the code that uses it copes with its absence.
 */
#include "game/enemy/Mirror.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/core/Constant.h"
#include "game/enemy/BossKinds.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/skills/BrideSkills.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/DamageType.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/HPController.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

namespace {

constexpr int BornEffect = 200130;
constexpr int LiveEffect = 200129;
constexpr int CreateGhostEffect = 200128;
constexpr int GhostShowEffect = 200127;
constexpr int BreakEffect = 200124;
constexpr int ShowSound = 50306;
constexpr int GhostSound = 50307;
constexpr int BreakSound = 50308;
constexpr float LiveEffectDelay = 0.5f;
constexpr float CreatorHpShare = 0.05f;

// The map lives inside the function, so it is built on the first call and no other file's start-up
// can reach it too early.
std::map<int, MirrorTally::Counts>& Tally() {
    static std::map<int, MirrorTally::Counts> counts;
    return counts;
}

} // namespace

void MirrorTally::Raised(int brideMonsterId) {
    // A bride not yet in the map gets an entry with both counts at 0 first, so nobody has to
    // register her.
    ++Tally()[brideMonsterId].raised;
}
void MirrorTally::Broken(int brideMonsterId) {
    ++Tally()[brideMonsterId].broken;
}
// This is the live map, not a snapshot: later mirrors change what the caller sees, and Reset
// empties it.
const std::map<int, MirrorTally::Counts>& MirrorTally::All() {
    return Tally();
}
void MirrorTally::Reset() {
    Tally().clear();
}

// ---------------------------------------------------------------- life cycle

void Mirror::OnInit(const std::any& userData) {
    Enemy::OnInit(userData);
    AddUIHp();
    m_Animator = GetGameObject().FindInChildren<engine::Animator>(true);
    float showLength = 0.f;
    if (engine::Animator* animator = m_Animator.Get(); animator != nullptr && animator->Controller())
        showLength = animator->Controller()->ClipLength(ShowClip);
    // BackToIdle waits this long after a ghost's attack clip starts. A show clip of 1.3 s gives
    // 1.0 s; without an animator or controller the value is -0.3, which BackToIdle raises to 0.
    m_WaitTime = showLength - 0.3f;
}

void Mirror::AddUIHp() {
    HpParentData data;
    data.Type = 0;
    data.Owner = &GetGameObject();
    data.Hp_Height = HpHeight;
    // The callback holds a Ref instead of a bare this, so it can find the mirror gone and do
    // nothing.
    engine::Ref<Mirror> self(this);
    data.InitAction = [self] {
        Mirror* mirror = self.Get();
        if (mirror == nullptr) return;
        auto bars = mirror->GetGameObject().FindAllInChildren<HPController>(true);
        if (bars.empty()) return;
        mirror->m_ui_Hp = bars.front();
        bars.front()->InitHp(static_cast<float>(mirror->CurHp()));
        // The bar takes the visibility that fits now. If it arrives before BecomeActive it follows
        // IsActive and is shown there later; if it arrives after, it shows at once.
        bars.front()->ShowHP(mirror->IsActive());
    };
    HPController::AddHpToObject(data);
}

void Mirror::OnShow(const std::any& userData) {
    Enemy::OnShow(userData);
    AddBuffIntervalCount = 0.f;
    AddGhostIntervalCount = 0.f;
    m_IsFirst = true;
    EnableCollider(true);
    const std::shared_ptr<EnemyData>& data = GetEnemyData();
    TargetableObject* creator = data ? data->Creator.Get() : nullptr;
    // The cast gives null for a creator of another kind. Such a mirror still stands and can be
    // hit, but OnUpdate gives no buff and releases no ghost.
    m_Creator = dynamic_cast<Boss_Bride*>(creator);
    // The first ghost waits for the plain attack speed; AddGhost draws a random wait for those
    // after it.
    m_IntervalTime = m_Data ? m_Data->AttackSpeed() : 0.f;
    PlaySound(ShowSound, 100.f);
    AddEffect_Skill4_MirrorBorn();
    StartRoutine(MirrorLive());
    engine::Transform& self = CachedTransform();
    if (creator != nullptr) {
        engine::Vector3 away = self.Position() - creator->CachedTransform().Position();
        // With the height dropped the mirror stays upright, its front turned from the creator. The
        // length check below spares LookRotation a zero direction when both stand on one spot.
        away.y = 0.f;
        if (away.SqrMagnitude() > 0.f) self.SetRotation(engine::Quaternion::LookRotation(away));
    }
    // A bar left from an earlier show is filled again here; on a first show it may not exist yet,
    // and AddUIHp's callback fills it.
    if (HPController* bar = m_ui_Hp.Get()) bar->InitHp(static_cast<float>(CurHp()));
    StartRoutine(BecomeActive());
    if (Boss_Bride* bride = m_Creator.Get()) MirrorTally::Raised(bride->MonsterId());
}

engine::Routine Mirror::MirrorLive() {
    co_await engine::WaitSeconds{LiveEffectDelay};
    EffectManager::Instance().AddGameEffect(LiveEffect, 999.f, CachedTransform().Position(),
                                            engine::Vector3(1.f, 1.f, 1.f), this, nullptr, true);
}

// Hits and the bar wait for this, but the buff and ghost counters do not ask IsActive and run from
// the show on.
engine::Routine Mirror::BecomeActive() {
    co_await engine::WaitSeconds{ActiveAfter};
    SetActive(true);
    if (HPController* bar = m_ui_Hp.Get()) bar->ShowHP(true);
}

void Mirror::OnUpdate(float elapse, float realElapse) {
    Enemy::OnUpdate(elapse, realElapse);
    if (EnemyBattleContext::Current().IsBattleFinish() || m_Creator.Get() == nullptr) return;
    BossAddBuff(elapse);
    AddGhost(elapse);
}

void Mirror::OnHide(bool isShutdown, const std::any& userData) {
    Enemy::OnHide(isShutdown, userData);
}

// ---------------------------------------------------------------- what it does while it stands

void Mirror::BossAddBuff(float elapse) {
    if (IsDeaded()) return;
    AddBuffIntervalCount += elapse;
    if (AddBuffIntervalCount < AddBuffIntervalTime) return;
    // The surplus is dropped, not carried over: with frames of 0.15 s the buff comes at 0.45 s,
    // and the next count starts from 0.
    AddBuffIntervalCount = 0.f;
    if (Boss_Bride* bride = m_Creator.Get()) bride->AddBuff(this, Boss_Bride::MirrorBuff, 0.f);
}

void Mirror::AddGhost(float elapse) {
    if (IsDeaded()) return;
    AddGhostIntervalCount += elapse;
    const float waitTime = GetEnemyData() ? GetEnemyData()->WaitTime : 0.f;
    // The counter must pass both times, and it restarts with each ghost, so WaitTime is a lower
    // bound for every gap. With WaitTime 2 and a drawn interval of 1.5 the next ghost comes after
    // 2 s.
    if (AddGhostIntervalCount < waitTime || AddGhostIntervalCount < m_IntervalTime) return;
    AddGhostIntervalCount = 0.f;
    const float attackSpeed = m_Data ? m_Data->AttackSpeed() : 1.f;
    // An attack speed of 3 gives 1 to 3 s plus up to 1 s more, so between 1 and 4 s. The draw
    // comes before the hero check, so a turn without a hero is spent and not retried next frame.
    m_IntervalTime = engine::Random::Range(1.f, attackSpeed) + engine::Random::Range(0.f, 1.f);
    PlayerSystem* mainRole = EnemyBattleContext::Current().GetMainRole();
    Boss_Bride* bride = m_Creator.Get();
    if (mainRole == nullptr || bride == nullptr) return;
    PlaySound(GhostSound, 100.f);
    AddEffect_Skill4_CreateGhost();
    PlayAnimation(AtkClip, 0.2f);
    StartRoutine(BackToIdle());
    AddEffect_Skill4_GhostShow();
    const engine::Transform& self = CachedTransform();
    auto ghost = std::make_shared<SkillGhostData>();
    ghost->AssetName = "Skill/Ghost";
    ghost->Name = "Ghost";
    ghost->Position = self.Position() + self.Forward().Normalized() * 1.f;
    // The height difference stays in, unlike in OnShow, so the ghost can tilt up or down towards
    // the hero.
    engine::Vector3 toRole = mainRole->CachedTransform().Position() - self.Position();
    if (toRole.SqrMagnitude() > 0.f) ghost->Rotation = engine::Quaternion::LookRotation(toRole);
    ghost->Scale = engine::Vector3{1.f, 1.f, 1.f};
    ghost->TargetLayer = Constant::Layer::PlayerLayerMask();
    // The bride's attack is read at the release, so each ghost carries the value she has at that
    // moment.
    ghost->DamageValue = bride->GetObjectData() ? bride->GetObjectData()->Attack() : 0;
    EntityExtension::Show<SkillGhost>(EntityShow::ShowSkillGhost, std::move(ghost));
}

engine::Routine Mirror::BackToIdle() {
    co_await engine::WaitSeconds{std::max(m_WaitTime, 0.f)};
    PlayAnimation(IdleClip, 0.2f);
}

// ---------------------------------------------------------------- hits

void Mirror::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !m_Data || !IsActive() || IsDeaded()) return;
    // The changes go into a copy, so whoever else holds the same hit keeps its original damage.
    // Real damage skips the formula and the shield and goes straight to the HP.
    std::shared_ptr<DamageInfo> copy = damageInfo->CopySelf();
    if (copy->Damage > 0) {
        if (copy->DamageType != DamageType::REAL) {
            const int formula =
                std::max(0, DamageFormula::GetDamage(copy->Damage, damageInfo->GetCritRate(),
                                                     damageInfo->GetCritBoost(), m_Data->Defense(),
                                                     m_Data->CritResist()));
            copy->Damage = ConsumeShield(formula);
        }
        ConsumeHP(copy->Damage);
        OnHit(copy);
    }
    // This check stands outside the damage branch, so a hit with no damage also ends a mirror
    // whose HP is already below 1.
    if (CurHp() < 1) {
        EnemyDie();
        OnDead();
    }
    AddBuffList(copy->BuffList);
}

void Mirror::ApplyDamage() {
    // The loss goes straight to the bride's data, past any hit handling: with 2000 maximum HP she
    // loses 100.
    if (Boss_Bride* bride = m_Creator.Get(); bride != nullptr && bride->GetObjectData())
        bride->GetObjectData()->ConsumeHP(static_cast<float>(bride->MaxHp()) * CreatorHpShare);
}

void Mirror::OnHit(const std::shared_ptr<DamageInfo>& damageInfo) {
    // ApplyDamage takes the HP before it calls this, so the bar shows the value after the hit.
    if (HPController* bar = m_ui_Hp.Get()) bar->UpdateHp(static_cast<float>(CurHp()));
    if (damageInfo && damageInfo->DamageType == DamageType::FLOATING) PlayHitEffect(damageInfo);
}

void Mirror::OnDead() {
    // A mirror already marked dead stops here, so the bride's count and the tally do not drop
    // twice for it.
    if (IsDeaded()) return;
    Enemy::OnDead();
    if (Boss_Bride* bride = m_Creator.Get()) {
        bride->UpdateMirrorCount(false);
        MirrorTally::Broken(bride->MonsterId());
    }
    PlayAnimation(DieClip, 0.1f);
    PlaySound(BreakSound, 100.f);
    AddEffect_Skill4_MirrorBreak();
    if (HPController* bar = m_ui_Hp.Get()) bar->ShowHP(false);
    SceneEntity::HideSelf();
}

void Mirror::PlayAnimation(const std::string& aniName, float crossFadeTime) {
    engine::Animator* animator = m_Animator.Get();
    if (animator == nullptr) return;
    // A fade time of 0 or less starts the clip at once from its first frame on layer 0.
    if (crossFadeTime > 0.f)
        animator->CrossFade(aniName, crossFadeTime);
    else
        animator->Play(aniName, 0, 0.f);
}

// ---------------------------------------------------------------- effects

int Mirror::ShowEffect(int effectId, float lifeTime, bool withRotation) {
    const engine::Transform& self = CachedTransform();
    auto data = std::make_shared<GameEffectData>(effectId);
    data->Position = self.Position();
    if (withRotation) data->Rotation = self.Rotation();
    data->LifeTime = lifeTime;
    return EffectManager::Instance().AddGameEffect(data);
}

void Mirror::AddEffect_Skill4_MirrorBorn() {
    ShowEffect(BornEffect, 4.f, false);
}
void Mirror::AddEffect_Skill4_CreateGhost() {
    ShowEffect(CreateGhostEffect, 4.f, false);
}
void Mirror::AddEffect_Skill4_GhostShow() {
    ShowEffect(GhostShowEffect, 3.f, true);
}
void Mirror::AddEffect_Skill4_MirrorBreak() {
    ShowEffect(BreakEffect, 5.f, false);
}

} // namespace game
