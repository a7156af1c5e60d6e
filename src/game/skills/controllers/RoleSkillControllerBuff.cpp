/*
 * Runs the support skills 1017 to 1020: invincibility after a hit, bullets on a follow object,
 * pulses with healing or cooldown gains, and shields. In each family OnUpdate first runs the base
 * tick, which may raise isShoot, and then ApplyUpdate, which acts on it and lowers it again; the
 * evolutions change what is shown or add a bonus. Skills 1017 and 1020 leave handlers, looks or a
 * shield on the squad, so they take these back before an evolution, before removal and on
 * destruction. The last function registers the controllers.
 */
#include "game/skills/controllers/RoleSkillControllerBuff.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/core/Num.h"
#include "framework/EventComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/ShieldData.h"
#include "game/entity/ShieldManager.h"
#include "game/skills/BuffAttributeData.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/SkillExpDropRequestEventArgs.h"
#include "game/skills/SkillHitTally.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "game/skills/controllers/RoleSkillController_1019Max03.h"

namespace game {

namespace {

const char* FollowName = "FollowPos";

// HP the squad gained from a heal, for the report.
void HealAndCount(PlayerSystem& squad, float percent) {
    // The tally takes the change in CurHp rather than the requested heal: a squad going from 95 to
    // 100 counts 5, and one whose HP does not rise counts nothing.
    const int before = squad.CurHp();
    squad.AddHPPercent(percent);
    const int gained = squad.CurHp() - before;
    if (gained > 0) SkillHitTally::SquadCounts().healed += gained;
}

void ShowOrigin(const char* bullet, const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    ShowControllerShot(bullet,
                       std::make_shared<SkillBulletDataLevel>(level, evolution, engine::Vector3(), 0));
}

} // namespace

// ---------------------------------------------------------------- looks on the squad

void SquadLookEffects::Add(int effectId, float time) {
    // Removes the earlier look first, so that effID holds the ids of the current one alone.
    Remove();
    PlayerSystem* squad = SkillBattleContext::Current().GetMainRole();
    EffectSystem* system = SkillBattleContext::Current().GetEffectSystem();
    if (squad == nullptr || system == nullptr) return;
    for (const engine::Ref<engine::Transform>& point : squad->GetPlayerFollowParent())
        if (engine::Transform* at = point.Get()) effID.push_back(system->AddEff(effectId, squad, at, time));
}

void SquadLookEffects::Remove() {
    if (EffectSystem* system = SkillBattleContext::Current().GetEffectSystem())
        for (int id : effID)
            system->RemoveEff(id);
    effID.clear();
}

// ---------------------------------------------------------------- 1017

RoleSkillController_1017Level::~RoleSkillController_1017Level() {
    // The handlers capture this object, so they have to leave the squad's events before it is
    // gone.
    Disarm();
}

float RoleSkillController_1017Level::DurationCoefficient() {
    RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager();
    return skills != nullptr
               ? skills->GetSkillBuff(static_cast<int>(BuffAttributeDataEnum::技能持续时间变化参数))
               : 1.f;
}

PlayerSystem* RoleSkillController_1017Level::Squad() const {
    return m_Squad.Get();
}

void RoleSkillController_1017Level::InitData(const DRNewSkillPPF* level, bool isInit) {
    RoleSkillControllerBase::InitData(level, isInit);
    // The coefficient is applied at set-up, not at the hit: 2 seconds with a coefficient of 1.5
    // are stored as 3.
    time = level != nullptr ? level->SkillContinuedTime() * DurationCoefficient() : 0.f;
    addUp = level != nullptr ? level->SkillContinuedDamageCoefficient() : 0.f;
    // Armed in its first frame, without waiting for a cooldown.
    isShoot = true;
}

void RoleSkillController_1017Max01::InitData(const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    RoleSkillControllerBase::InitData(level, evolution);
    // The duration comes from the evolution's row, while the speed bonus stays that of the level
    // row.
    time = evolution != nullptr ? evolution->EffectContinuedTime() * DurationCoefficient() : 0.f;
    addUp = level != nullptr ? level->SkillContinuedDamageCoefficient() : 0.f;
}

void RoleSkillController_1017Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    ApplyUpdate(player);
    if (m_TriggerLeft > 0.f) {
        m_TriggerLeft -= FrameTime();
        if (m_TriggerLeft <= 0.f) {
            m_TriggerLeft = 0.f;
            IsTrigger(false);
        }
    }
}

void RoleSkillController_1017Level::ApplyUpdate(engine::Transform& player) {
    (void)player;
    if (!isShoot) return;
    PlayerSystem* squad = Player();
    // isShoot stays set without a squad, so arming is tried again in the next frame.
    if (squad == nullptr) return;
    // Subscribed exactly once: a re-arming replaces the earlier subscription.
    if (PlayerSystem* old = Squad(); old != nullptr && m_HitHandler != 0) old->hitEvent.Remove(m_HitHandler);
    m_Squad = squad;
    m_HitHandler = squad->hitEvent.Add([this] { SetInvincible(); });
    // The armed look gets the longest possible time; in practice it goes when the next Add or
    // Disarm removes it.
    AddEff(ArmedEffect, std::numeric_limits<float>::max());
    isShoot = false;
}

// Runs from hitEvent and uses up the arming: invincibility and speed bonus begin, the active look
// replaces the armed one, and the handler is removed, so further hits do nothing here until
// ApplyUpdate subscribes again. The removal happens inside the event's own call, which the event
// has to tolerate.
void RoleSkillController_1017Level::SetInvincible() {
    PlayerSystem* squad = Squad();
    if (squad == nullptr) return;
    squad->SetInvincible(time);
    squad->AddAttribute(SpeedAttribute, addUp, time);
    ++SkillHitTally::SquadCounts().invincible;
    AddEff(ActiveEffect, time);
    TriggerTimer();
    squad->hitEvent.Remove(m_HitHandler);
    m_HitHandler = 0;
}

void RoleSkillController_1017Level::AddEff(int type, float duration) {
    effects.Add(type, duration);
}

void RoleSkillController_1017Level::RemoveEff() {
    effects.Remove();
}

void RoleSkillController_1017Level::TriggerTimer() {
    IsTrigger(true);
    // Cut to whole milliseconds: 2.3456 becomes 2.345. A time under one millisecond becomes 0, and
    // the trigger is ended at once.
    m_TriggerLeft = static_cast<float>(engine::Num::TruncToInt(time * 1000.f)) / 1000.f;
    if (m_TriggerLeft <= 0.f) {
        m_TriggerLeft = 0.f;
        IsTrigger(false);
    }
}

// Takes back both subscriptions, the look and the countdown. It is reached from UpdateMax,
// RemoveThisCtrl and the destructor, and the zeroed handles let a second call pass over the
// events. Invincibility and speed already granted are not revoked.
void RoleSkillController_1017Level::Disarm() {
    if (PlayerSystem* squad = Squad()) {
        if (m_HitHandler != 0) squad->hitEvent.Remove(m_HitHandler);
        if (m_KillHandler != 0) squad->attackDeath.Remove(m_KillHandler);
    }
    m_HitHandler = 0;
    m_KillHandler = 0;
    m_TriggerLeft = 0.f;
    RemoveEff();
}

void RoleSkillController_1017Level::UpdateMax() {
    Disarm();
    RoleSkillControllerBase::UpdateMax();
}

void RoleSkillController_1017Level::RemoveThisCtrl() {
    Disarm();
    RoleSkillControllerBase::RemoveThisCtrl();
}

void RoleSkillController_1017Max03::IsTrigger(bool isTrigger) {
    PlayerSystem* squad = Player();
    if (squad == nullptr) return;
    // An earlier subscription goes first, so triggering again while a trigger still runs does not
    // heal twice per event.
    if (m_KillHandler != 0) squad->attackDeath.Remove(m_KillHandler);
    m_KillHandler = 0;
    if (!isTrigger) return;
    m_Squad = squad;
    m_KillHandler = squad->attackDeath.Add([this] { HpUp(); });
}

void RoleSkillController_1017Max03::HpUp() {
    PlayerSystem* squad = Squad();
    if (squad == nullptr || maxSkilldata == nullptr) return;
    // Despite its name, this column supplies the heal percentage here.
    HealAndCount(*squad, maxSkilldata->EffectContinuedDamageContinuedTime());
}

// ---------------------------------------------------------------- 1018

void RoleSkillController_1018Level::InitData(const DRNewSkillPPF* level, bool isInit) {
    // Has to precede the base set-up, which reaches Clear through InitControllerData; with no
    // follow object yet, Clear would return at once and leave bullets already shown under that
    // name.
    SetParent(FollowName + std::to_string(skillID));
    RoleSkillControllerBase::InitData(level, isInit);
}

void RoleSkillController_1018Level::InitData(const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    SetParent(FollowName + std::to_string(skillID));
    RoleSkillControllerBase::InitData(level, evolution);
}

void RoleSkillController_1018Level::InitControllerData() {
    RoleSkillControllerBase::InitControllerData();
    Clear();
}

void RoleSkillController_1018Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    ApplyUpdate(player);
}

void RoleSkillController_1018Level::ApplyUpdate(engine::Transform& player) {
    (void)player;
    if (!isShoot) return;
    // Cleared before the new bullet is shown, since Clear hides the active entities on the follow
    // object.
    Clear();
    isShoot = false;
    ShowControllerShot("Skill1018_Bullet",
                       std::make_shared<SkillBulletDataLevel>(skillData, parent.Get(), 0));
}

void RoleSkillController_1018Max01::ApplyUpdate(engine::Transform& player) {
    (void)player;
    if (!isShoot) return;
    Clear();
    isShoot = false;
    // The column EffectDamageCoefficient is no damage value here but the amount passed to the
    // manager's CDDown.
    if (RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager(); skills && maxSkilldata)
        skills->CDDown(maxSkilldata->EffectDamageCoefficient());
    ShowControllerShot("Skill1018_Bullet_Max",
                       std::make_shared<SkillBulletDataLevel>(skillData, maxSkilldata, parent.Get(), 0));
}

void RoleSkillController_1018Max02::ApplyUpdate(engine::Transform& player) {
    (void)player;
    if (!isShoot) return;
    Clear();
    isShoot = false;
    ShowControllerShot("Skill1018_Bullet_Max",
                       std::make_shared<SkillBulletDataLevel>(skillData, maxSkilldata, parent.Get(), 0));
    const std::vector<int>* counts = maxSkilldata != nullptr ? &maxSkilldata->BulletCount() : nullptr;
    // An empty list is refused by the content check; at run time it drops nothing.
    if (counts == nullptr || counts->empty()) return;
    // Here two entries are the bounds of a range, both included: {2, 4} draws from Range(2, 5) and
    // gives 2, 3 or 4 drops. GetMaxBulletCount treats the same list as two alternatives, but its
    // result is not used here.
    const int drops =
        counts->size() >= 2 ? engine::Random::Range((*counts)[0], (*counts)[1] + 1) : (*counts)[0];
    fw::EventComponent* events = GameEntry::Event();
    for (int i = 0; i < drops; ++i) {
        GetTargetPos(nullptr, DropRange);
        if (events != nullptr) events->FireNow(this, SkillExpDropRequestEventArgs::Create(TargetPos, 1));
    }
}

void RoleSkillController_1018Max03::ApplyUpdate(engine::Transform& player) {
    (void)player;
    if (!isShoot) return;
    Clear();
    isShoot = false;
    ShowControllerShot("Skill1018_Bullet_Max",
                       std::make_shared<SkillBulletDataLevel>(skillData, maxSkilldata, parent.Get(), 0));
}

// ---------------------------------------------------------------- 1019

void RoleSkillController_1019Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    ApplyUpdate(player);
}

void RoleSkillController_1019Level::Pulse(const char* bullet) {
    ShowOrigin(bullet, skillData, isMaxSkill ? maxSkilldata : nullptr);
}

void RoleSkillController_1019Level::ApplyUpdate(engine::Transform& player) {
    (void)player;
    if (!isShoot) return;
    Pulse("Skill1019_Bullet");
    isShoot = false;
}

void RoleSkillController_1019Max01::ApplyUpdate(engine::Transform& player) {
    (void)player;
    if (!isShoot) return;
    Pulse("Skill1019_Bullet_Max01");
    isShoot = false;
}

void RoleSkillController_1019Max02::ApplyUpdate(engine::Transform& player) {
    (void)player;
    if (isShoot) {
        Pulse("Skill1019_Bullet_Max01");
        Skill();
        isShoot = false;
    }
    // Outside the isShoot test, so the timed heal advances every frame, also while the cooldown is
    // paused.
    UPHP();
}

void RoleSkillController_1019Max02::Skill() {
    ++attackNum;
    // A limit of 3 heals on the third pulse: the counts 1 and 2 return, 3 passes and the count
    // restarts from 0.
    if (maxSkilldata == nullptr || maxSkilldata->EffectCountLimit() > attackNum) return;
    attackNum = 0;
    if (PlayerSystem* squad = Player()) HealAndCount(*squad, 1.f);
}

void RoleSkillController_1019Max02::UPHP() {
    time += FrameTime();
    // Strictly greater: at a rate of 5 a sum of exactly 5 still waits a frame. The excess is
    // dropped when time restarts.
    if (maxSkilldata == nullptr || time <= maxSkilldata->EffectDamageRate()) return;
    time = 0.f;
    if (PlayerSystem* squad = Player())
        HealAndCount(*squad, maxSkilldata->EffectContinuedDamageContinuedTime());
}

// Both belong to the class, not to one controller: cdDown is the gain worked out at set-up,
// timeDown the gain waiting for the next cooldown step.
float RoleSkillController_1019Max03::cdDown = 0.f;
float RoleSkillController_1019Max03::timeDown = 0.f;

void RoleSkillController_1019Max03::InitData(const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    RoleSkillControllerBase::InitData(level, evolution);
    // A share of the evolution's raw cooldown: 10 seconds times 0.1 gives 1 second. The global
    // coefficient plays no part in it.
    cdDown =
        evolution != nullptr ? evolution->EffectCD() * evolution->EffectContinuedDamageContinuedTime() : 0.f;
}

void RoleSkillController_1019Max03::CDDown() {
    // Assigned, not added, so several requests between two cooldown steps gain the time once,
    // though each raises CDDownRequests.
    timeDown = cdDown;
    if (RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager()) ++skills->CDDownRequests;
}

void RoleSkillController_1019Max03::UpdateCD() {
    auto& battle = SkillBattleContext::Current();
    if (battle.CDISPause) return;
    // Replaces the base step to add the pending gain: 8 seconds, a frame of 0.02 and a gain of 1
    // give 9.02. During a pause the gain stays pending.
    timer_CD += FrameTime() + timeDown;
    timeDown = 0.f;
    CD_Over(false);
    if (timer_CD >= GetMaxCD()) {
        timer_CD = 0.f;
        CD_Over(true);
        // Set directly, without SetFire: no target check, attack animation or volley draw takes
        // place.
        isShoot = true;
    }
    if (RoleSkillManager* skills = battle.GetSkillManager(); skills != nullptr && skillData != nullptr)
        skills->UpdateCDUI(skillData->SkillSignID(), timer_CD, GetMaxCD());
}

void RoleSkillController_1019Max03::ApplyUpdate(engine::Transform& player) {
    (void)player;
    if (!isShoot) return;
    Pulse("Skill1019_Bullet_Max01");
    isShoot = false;
}

// ---------------------------------------------------------------- 1020

RoleSkillController_1020Level::RoleSkillController_1020Level() : shield(std::make_shared<ShieldData>()) {}

RoleSkillController_1020Level::~RoleSkillController_1020Level() {
    TakeDown();
}

void RoleSkillController_1020Level::InitData(const DRNewSkillPPF* level, bool isInit) {
    RoleSkillControllerBase::InitData(level, isInit);
    // The first shield comes in the first frame.
    isShoot = true;
}

void RoleSkillController_1020Level::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    ApplyUpdate(player);
    // Checked after ApplyUpdate, so a shield renewed in this frame counts as standing even if the
    // old one was empty. isHave lets each break run once; evolutions add their own effect in
    // RemoveShield.
    if (isHave && shield->number < 1) {
        ++SkillHitTally::SquadCounts().shieldsBroken;
        RemoveShield();
    }
}

void RoleSkillController_1020Level::ApplyUpdate(engine::Transform& player) {
    (void)player;
    if (!isShoot) return;
    // A shield still standing is replaced without counting as broken. If GiveShield finds no
    // squad, isHave stays false and the next try waits for the next cooldown.
    isHave = false;
    Clear();
    AddShield();
    isShoot = false;
}

void RoleSkillController_1020Level::GiveShield(float share) {
    PlayerSystem* squad = Player();
    if (squad == nullptr) return;
    bulletparts::PlayFightSound(ShieldSound);
    // Rounded down: 0.15 of 1230 HP is 184.5 and gives 184 points. A result of 0 is taken for a
    // broken shield later in the same frame. Unspent points of the old shield are overwritten, not
    // added.
    const int points = engine::Num::TruncToInt(share * static_cast<float>(squad->MaxHp()));
    shield->numberMax = points;
    shield->number = points;
    m_Squad = squad;
    squad->AddShield(shield);
    squad->UpdateHpUI();
    AddEff();
    isHave = true;
    ++SkillHitTally::SquadCounts().shieldsGiven;
}

void RoleSkillController_1020Level::AddShield() {
    GiveShield(skillData != nullptr ? skillData->SkillDamageCoefficient() : 0.f);
}

void RoleSkillController_1020Max02::AddShield() {
    GiveShield(maxSkilldata != nullptr ? maxSkilldata->EffectDamageCoefficient() : 0.f);
}

void RoleSkillController_1020Level::AddEff() {
    // The look is given one full cooldown, about the time until the next shield brings a new one.
    effects.Add(ShieldEffect, GetMaxCD());
}

void RoleSkillController_1020Level::RemoveEff() {
    effects.Remove();
}

void RoleSkillController_1020Level::RemoveShield() {
    RemoveEff();
    isHave = false;
    Clear();
}

// Removes the shield from the squad that received it, whatever its points. It does not go through
// RemoveShield, so an upgrade or removal neither grants Max01's invincibility nor sets off Max03's
// blast, and shieldsBroken is not raised.
void RoleSkillController_1020Level::TakeDown() {
    if (PlayerSystem* squad = m_Squad.Get())
        if (ShieldManager* shields = squad->GetShieldManager()) {
            shields->RemoveShield(shield.get());
            squad->UpdateHpUI();
        }
    RemoveEff();
    isHave = false;
}

void RoleSkillController_1020Level::UpdateMax() {
    TakeDown();
    RoleSkillControllerBase::UpdateMax();
}

void RoleSkillController_1020Level::RemoveThisCtrl() {
    TakeDown();
    RoleSkillControllerBase::RemoveThisCtrl();
}

void RoleSkillController_1020Max01::InitData(const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    RoleSkillControllerBase::InitData(level, evolution);
    if (evolution == nullptr) return;
    RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager();
    const float coefficient =
        skills != nullptr
            ? skills->GetSkillBuff(static_cast<int>(BuffAttributeDataEnum::技能持续时间变化参数))
            : 1.f;
    // In this evolution EffectDamageCoefficient carries the seconds of invincibility; Max02 reads
    // the same column as the shield's strength.
    time = evolution->EffectDamageCoefficient() * coefficient;
    // The defence bonus is given at set-up, independent of any shield; -1 stands in the place
    // where 1017 passes a duration.
    if (PlayerSystem* squad = Player())
        squad->AddAttribute(DefenceAttribute, evolution->EffectContinuedDamageContinuedTime(), -1.f);
}

void RoleSkillController_1020Max01::RemoveShield() {
    if (PlayerSystem* squad = Player()) {
        squad->SetInvincible(time);
        ++SkillHitTally::SquadCounts().invincible;
    }
    RoleSkillController_1020Level::RemoveShield();
}

void RoleSkillController_1020Max03::RemoveShield() {
    PlayerSystem* squad = Player();
    // The blast is given the squad's position at the moment of the break, or the origin without a
    // squad. Its index 1 matches this class's row in the registration table.
    const engine::Vector3 at = squad != nullptr ? squad->CachedTransform().Position() : engine::Vector3();
    ShowControllerShot("Skill1020_Bullet_Boom",
                       std::make_shared<SkillBulletDataLevel>(skillData, maxSkilldata, at, 1));
    RoleSkillController_1020Level::RemoveShield();
}

// ---------------------------------------------------------------- registration

// X(class name after "RoleSkillController_", the highest effect index it shows, the list columns whose
// first entry it reads). The pulses and bonuses show at index 0, the blast of a broken shield at 1;
// the invincibility and the shields show no bullet.
#define GAME_BUFF_CONTROLLERS(X)                                                                             \
    X(1017Level, -1, NoLists)                                                                                \
    X(1017Max01, -1, NoLists)                                                                                \
    X(1017Max02, -1, NoLists)                                                                                \
    X(1017Max03, -1, NoLists)                                                                                \
    X(1018Level, 0, NoLists)                                                                                 \
    X(1018Max01, 0, NoLists)                                                                                 \
    X(1018Max02, 0, EvolutionBulletCount)                                                                    \
    X(1018Max03, 0, NoLists)                                                                                 \
    X(1019Level, 0, NoLists)                                                                                 \
    X(1019Max01, 0, NoLists)                                                                                 \
    X(1019Max02, 0, NoLists)                                                                                 \
    X(1019Max03, 0, NoLists)                                                                                 \
    X(1020Level, -1, NoLists)                                                                                \
    X(1020Max01, -1, NoLists)                                                                                \
    X(1020Max02, -1, NoLists)                                                                                \
    X(1020Max03, 1, NoLists)

namespace skills {

void RegisterBuffControllers(RoleSkillControllerRegistry& registry) {
    // Expands the table into one registration per row, so a new controller class here needs a row
    // that agrees with its code: 1018Max02, for example, names EvolutionBulletCount because its
    // ApplyUpdate reads the first entry of that list.
    GAME_BUFF_CONTROLLERS(GAME_REGISTER_SKILL_CONTROLLER)
}

} // namespace skills

} // namespace game
