#include "game/enemy/Enemy.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "game/battle/BattleEnemyDeadResponseEventArgs.h"
#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleReportRecordDamageRequestEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/ShieldManager.h"

namespace game {

namespace {
constexpr float HideDelayAfterDeath = 0.1f;
}

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

void Enemy::OnInit(const std::any& userData) {
    TargetableObject::OnInit(userData);
    m_AgentLinkMover = GetGameObject().GetComponent<AgentLinkMover>();
    m_FlyText = std::make_unique<FlyTextController>(&CachedTransform());
}

void Enemy::OnShow(const std::any& userData) {
    TargetableObject::OnShow(userData);
    m_EnemyData = EntityDataAs<EnemyData>(userData);
    m_IsDeaded = false;
    m_IsFireDieEvent = false;
    m_IsClearHide = false;
    if (AgentLinkMover* mover = m_AgentLinkMover.Get()) mover->Init(this);
    if (m_FlyText) m_FlyText->Clear();
}

void Enemy::OnHide(bool isShutdown, const std::any& userData) {
    // An enemy still in play that goes away without having died announces its end all the same; the
    // battle's clean-up announces nothing.
    if (!isShutdown && !m_IsClearHide && !m_IsFireDieEvent && IsActive()) DeathResponse(false);
    TargetableObject::OnHide(isShutdown, userData);
}

void Enemy::OnUpdate(float elapse, float realElapse) {
    TargetableObject::OnUpdate(elapse, realElapse);
    if (m_FlyText) m_FlyText->Update(elapse);
    // An enemy left without HP by EnemyDie (or a time stop) dies here.
    if (m_Data && !m_IsDeaded && IsDead() && !IsHaveBuff(BuffType::冰冻)) {
        OnDead();
        StartRoutine(HideAfterDeath());
    }
}

void Enemy::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !m_Data || IsInvincible() || !IsActive() || m_IsDeaded || IsDead()) return;
    std::shared_ptr<DamageInfo> d = damageInfo->CopySelf();
    TargetableObject::ApplyDamage(d); // the damage-taken scaling
    bool isCrit = false;
    if (d->Damage > 0) {
        if (d->DamageType != DamageType::REAL) {
            if (!d->IgnoreDefenses) {
                d->Damage =
                    std::max(0, DamageFormula::GetDamage(d->Damage, d->GetCritRate(), d->GetCritBoost(),
                                                         m_Data->Defense(), m_Data->CritResist(), isCrit));
            }
            d->Damage = ConsumeShield(d->Damage);
        }
        if (d->SkillId > 0)
            FireGameEvent(this, BattleReportRecordDamageRequestEvent::Create(d->SkillId, Id(), d->Damage));
        ConsumeHP(d->Damage);
        AddBuffList(d->BuffList);
        if (d->isPlayeText) AddHPFlyText(-d->Damage, isCrit);
    }
    if (CurHp() > 0) return;
    if (IsHaveBuff(BuffType::时间停止)) return; // dies at its next update, once the stop has passed
    m_IsDeaded = true;
    ProDead(d);
}

void Enemy::ProDead(const std::shared_ptr<DamageInfo>& damageInfo) {
    (void)damageInfo;
    EnemyDie();
    OnDead();
    StartRoutine(HideAfterDeath());
}

engine::Routine Enemy::HideAfterDeath() {
    co_await engine::WaitSeconds{HideDelayAfterDeath};
    SceneEntity::HideSelf();
}

void Enemy::EnemyDie() {
    if (m_Data) m_Data->EmtyHP();
}

void Enemy::OnDead() {
    if (m_BattleBuffManager) m_BattleBuffManager->Clear();
    if (m_ShieldManager) m_ShieldManager->Clear();
    m_IsDeaded = true;
    DeathResponse(false);
}

void Enemy::DeathResponse(bool isNormal) {
    (void)isNormal;
    if (m_IsFireDieEvent) return;
    m_IsFireDieEvent = true;
    if (m_EnemyData && m_EnemyData->m_BeCreateType == EnemyBeCreateType::NPC) return;
    fw::EventComponent* events = GameEntry::Event();
    if (events == nullptr) return;
    events->FireNow(this, BattleEnemyDeadResponseEventArgs::Create(Id(), CachedTransform().Position(), 0));
}

void Enemy::HideSelf(bool isClear) {
    m_IsClearHide = isClear;
    SceneEntity::HideSelf();
}

void Enemy::AddHPFlyText(int offsetHp, bool isCrit) {
    if (!m_FlyText || !IsShowFlyText() || BattleManager::Instance().IsLowQuality()) return;
    if (offsetHp > 0)
        m_FlyText->AddFlyText(FlyTextTypeEnum::ADD, FlyTextColorEnum::GREEN, 1, offsetHp);
    else if (isCrit)
        m_FlyText->AddFlyText(FlyTextTypeEnum::REDUCE_CRIT, FlyTextColorEnum::YELLOW, 1, offsetHp);
    else
        m_FlyText->AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::WHITE, 1, offsetHp);
}

void Enemy::EnemyToBeBorn() {
    if (m_Data) m_Data->IsActive = true;
}

void Enemy::ShowRenderer(bool show) {
    for (engine::Renderer* renderer : GetGameObject().FindAllInChildren<engine::Renderer>(true))
        renderer->SetEnabled(show);
}

void Enemy::AgentLinKMove(OffMeshLinkMoveMethod method) {
    AgentLinkMover* mover = m_AgentLinkMover.Get();
    if (mover == nullptr) {
        fw::Log::Warning("没有AgentLinkMover组件");
        return;
    }
    mover->method = method;
    const float runSpeed = m_EnemyData ? m_EnemyData->RunSpeed() : 0.f;
    StartRoutine(mover->LinkMove(runSpeed));
}

void SkillEnemy::OnShow(const std::any& userData) {
    Enemy::OnShow(userData);
    m_SkinnedMeshes.clear();
    for (engine::SkinnedMeshRenderer* mesh :
         GetGameObject().FindAllInChildren<engine::SkinnedMeshRenderer>(true))
        m_SkinnedMeshes.emplace_back(mesh);
}

void SkillEnemy::ShowRenderer(bool show) {
    Enemy::ShowRenderer(show);
}

} // namespace game
