/*
 * Carries out the simplest enemy blasts and self-buffs and the boss's locked phase change. A
 * set-up task prepares values such as a distance, a damage template or a fixed id in its OnStart,
 * and the action task linked to it through skillData uses them, so the set-up has to run first.
 * The blasts strike once and finish; the buff skills hold until their time is up. The phase change
 * follows its own clock and the battle's events: OnUpdate sends the request, the event handler
 * sets flags, and a later OnUpdate lifts the lock.
 */
#include "game/enemy/skills/EnemyBlastSkills.h"

#include <charconv>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/IEnemySkillWorld.h"
#include "game/entity/BattleContext.h"
#include "game/entity/BuffType.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/TargetableObjectData.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "game/ui/TipManger.h"

namespace game {

namespace {

std::map<int, SkillRagingFire_TimeLine::Ended>& PhaseChangeTally() {
    // One tally for all instances of the task, built on first use and kept until the program ends
    // or ResetCounts empties it.
    static std::map<int, SkillRagingFire_TimeLine::Ended> tally;
    return tally;
}

void HitAround(EnemySkillBaseAction& s, const engine::Vector3& at) {
    if (Enemy* enemy = s.GetSelf()) s.SkillDamage(enemy->CachedTransform(), at);
}

} // namespace

void SkillCommonAOE::OnStart() {
    TimeCount = 0.f;
    DamageCount = 0;
}

bt::Status SkillCommonAOE::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    HitAround(*skillData, skillData->GetSelf()->CachedTransform().Position());
    return bt::Status::Success;
}

void SetSkillAOEByTarget::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (DrSkillData == nullptr || DrSkillData->OtherParams().empty()) return;
    const std::string& text = DrSkillData->OtherParams()[0];
    float value = 0.f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "3.5" gives 3.5, while "3.5m" or a leading blank is
    // logged and leaves targetDis as it was.
    if (ec != std::errc() || end != text.data() + text.size()) {
        fw::Log::Error("MonsterSkill row {0}, column OtherParams, position 0: \"{1}\" is not a number",
                       DrSkillData->Id(), text.substr(0, 200));
        return;
    }
    targetDis = value;
}

void SkillAOEByTarget::OnStart() {
    TimeCount = 0.f;
    DamageCount = 0;
}

bt::Status SkillAOEByTarget::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    const engine::Transform& self = skillData->GetSelf()->CachedTransform();
    // The distance is measured along the caster's facing, not toward the lock target; at 0 the
    // blast falls on the caster itself.
    HitAround(*skillData, self.Position() + self.Forward().Normalized() * skillData->targetDis);
    return bt::Status::Success;
}

void SetSkillSandExplosionByEnemy::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (m_Enemy == nullptr || DrSkillData == nullptr) return;
    // A plain template: no buffs and no obstacle damage, so the blast leaves the scene's obstacles whole.
    auto damage = std::make_shared<DamageInfo>(m_Enemy);
    damage->DamageType = DamageType::NONE;
    const TargetableObjectData* data = GetObjectData();
    const float attack = data != nullptr ? static_cast<float>(data->Attack()) : 0.f;
    // The row's value is a percentage of the attack, cut to a whole number: attack 55 at 150 gives
    // 82.5, so 82. Without object data the attack counts as 0.
    damage->Damage =
        static_cast<int>(std::trunc(attack * 0.01f * static_cast<float>(DrSkillData->SkillApplyValue())));
    // Set after the base's start, so that this template is the one left in place for the hit.
    m_Damage = damage;
}

void SkillSandExplosion::OnStart() {
    // The hit falls in OnStart; OnUpdate has nothing left to do but report success.
    if (skillData != nullptr && skillData->GetSelf() != nullptr)
        HitAround(*skillData, skillData->GetSelf()->CachedTransform().Position());
}

bt::Status SkillSandExplosion::OnUpdate() {
    return bt::Status::Success;
}

void SetSkillAdrenaline::OnStart() {
    // The id has to be in place before the base's start runs.
    SkillId.SetValue(FixedSkill);
    EnemySkillBaseAction::OnStart();
}

template <class TSetUp, int BuffId> void SelfBuffSkill<TSetUp, BuffId>::OnStart() {
    if (this->skillData == nullptr || this->skillData->GetSelf() == nullptr) return;
    transPos = this->skillData->GetSelf()->CachedTransform().Position();
    this->skillData->AddSkillBuff(BuffId);
}

template <class TSetUp, int BuffId> bt::Status SelfBuffSkill<TSetUp, BuffId>::OnUpdate() {
    if (this->skillData == nullptr) return bt::Status::Failure;
    skillTimeCount += engine::Time::DeltaTime();
    if (skillTimeCount <= this->skillData->SkillTime) return bt::Status::Running;
    skillTimeCount = 0.f;
    return bt::Status::Success;
}

// The template bodies are in this source file only, so each pair used elsewhere needs an
// instantiation here, or linking fails.
template class SelfBuffSkill<SetSkillRagingFire, 30101>;
template class SelfBuffSkill<SetSkillAdrenaline, 10901>;

void SkillAdrenaline::AddResidue() {
    // Burning is the condition: without the raging-fire buff on the caster no residue is laid.
    if (skillData == nullptr || !skillData->IsHaveSkillBuff(static_cast<int>(BuffType::熊熊烈火))) return;
    Enemy* enemy = skillData->GetSelf();
    IEnemySkillWorld* world = IEnemySkillWorld::Current();
    if (enemy == nullptr || world == nullptr) return;
    world->ShowResidue(FireResidue, enemy->CachedTransform().Position(), 0.1f, enemy,
                       Constant::Layer::PlayerLayerMask());
}

// ---------------------------------------------------------------- the phase change

const std::map<int, SkillRagingFire_TimeLine::Ended>& SkillRagingFire_TimeLine::PhaseChanges() {
    return PhaseChangeTally();
}
void SkillRagingFire_TimeLine::ResetCounts() {
    PhaseChangeTally().clear();
}

void SkillRagingFire_TimeLine::OnStart() {
    m_IsShowBossEnd = false;
    m_IsPlayUp = false;
    m_IsRequested = false;
    m_Elapsed = 0.f;
    Enemy* boss = skillData != nullptr ? skillData->GetSelf() : nullptr;
    if (boss == nullptr) return;
    boss->SetFightState(FightStateEnum::NO_SELECTED_AND_NO_HURT);
    boss->SetLoopInvincible(true);
    // A start that follows another without an end between them must not subscribe again, or the
    // handler would run twice for one event.
    if (!m_Listening) {
        SubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(),
                           fw::EventHandler::Of(this, &SkillRagingFire_TimeLine::OnShowResponse));
        m_Listening = true;
    }
}

void SkillRagingFire_TimeLine::OnShowResponse(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The cast holds because the handler is subscribed under this event's id alone.
    const auto& response = static_cast<const BattleBossShowResponseEventArgs&>(e);
    if (response.ExhibitType == BossExhibitEnum::CHANGESTATE) {
        m_IsShowBossEnd = true;
        return;
    }
    if (response.ExhibitType != BossExhibitEnum::CONTINUATIONANI || skillData == nullptr) return;
    Enemy* boss = skillData->GetSelf();
    if (boss == nullptr) return;
    // This response marks the middle of the show: the boss takes its clip and buff and faces the
    // target, but stays locked until CHANGESTATE arrives.
    m_IsPlayUp = true;
    boss->PlayAnimation("Skill_5_2", 0.f);
    skillData->AddSkillBuff(RagingFireBuff);
    if (engine::GameObject* target = skillData->LockTarget.Value().Get())
        boss->CachedTransform().LookAt(target->GetTransform());
}

bt::Status SkillRagingFire_TimeLine::OnUpdate() {
    if (skillData == nullptr) return bt::Status::Failure;
    Enemy* boss = skillData->GetSelf();
    if (boss == nullptr) return bt::Status::Failure;
    m_Elapsed += engine::Time::DeltaTime();
    // m_IsRequested keeps this to one request per run, sent on the first tick at or past 1 s.
    if (!m_IsRequested && m_Elapsed >= RequestDelay) {
        m_IsRequested = true;
        FireGameEvent(this, BattleBossShowRequestEventArgs::Create(BossExhibitEnum::CHANGESTATE,
                                                                   fw::EntityHandle<SkillEnemy>()));
    }
    bool timedOut = false;
    if (!m_IsShowBossEnd) {
        // Only some battles answer the request; without an answer the boss would stay locked for good.
        if (!m_IsRequested || m_Elapsed < RequestDelay + ShowAnswerTimeout) return bt::Status::Running;
        timedOut = true;
        fw::Log::Warning(
            "boss {0}: no answer to its phase-change show within {1} s; the change ends without it",
            boss->MonsterId(), ShowAnswerTimeout);
        // Told as the show's end would tell it, so whatever waits for the change (the boss's own guard
        // against a lethal hit among them) lets go too.
        FireGameEvent(this, BattleBossShowResponseEventArgs::Create(
                                BossExhibitEnum::CHANGESTATE, BattleContext::Current().CurrentBattleMode()));
    }
    boss->SetFightState(FightStateEnum::SELECTED_AND_HURT);
    boss->SetLoopInvincible(false);
    // The missing part is added: at 50 of 1000 HP this is 950, and at full HP it is 0.
    boss->AddHP(boss->MaxHp() - boss->CurHp());
    TipManger::Instance().Boss_EleSawMan_CanageStage();
    // The first change of a monster id creates its entry with both counts at 0.
    Ended& ended = PhaseChangeTally()[boss->MonsterId()];
    ++(timedOut ? ended.byTimeout : ended.byAnswer);
    return bt::Status::Success;
}

void SkillRagingFire_TimeLine::Unsubscribe() {
    if (!m_Listening) return;
    // The handler is built from the same object and method as in OnStart, which is what identifies
    // the subscription to remove.
    UnsubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &SkillRagingFire_TimeLine::OnShowResponse));
    m_Listening = false;
}

void SkillRagingFire_TimeLine::OnSkillEnd() {
    // The subscription holds a pointer to this task, so it must not outlast the skill.
    Unsubscribe();
}

void RegisterEnemyBlastSkills(bt::TaskRegistry& tasks) {
#define GAME_REGISTER_BLAST_TASK(Name) tasks.Register<Name>("GameMain." #Name);
    GAME_ENEMY_BLAST_SKILL_TASKS(GAME_REGISTER_BLAST_TASK)
#undef GAME_REGISTER_BLAST_TASK
}

} // namespace game
