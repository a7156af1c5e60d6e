/*
 * Runs the plain projectiles from show to hide and carries each hit from a touched object to the
 * damage call. A collider or chased enemy is resolved to a targetable object, the shared damage
 * record is adjusted for that target, and the target then takes it and the attacker is healed. The
 * flying bullets hit during flight, while the two line bullets hit from their hide step, so there
 * the record must be used before it is released. Hiding drops the bullet record, which is why the
 * update and hit methods test it again after calls that may hide the bullet. Damage records are
 * changed in place, so a change made for one hit is seen by whoever else holds the record.
 */
#include "game/skills/bullets/BulletBase.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/CoroutineManager.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/DRBuff.h"
#include "game/data/DataTableUtility.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/Buff.h"
#include "game/entity/BuffType.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/RoleBase.h"
#include "game/entity/ShieldManager.h"
#include "game/entity/TargetableObject.h"

namespace game {

namespace {

// The recursion reaches every descendant, so a collider or renderer on a nested child ends up on
// the same layer as the root.
void PutOnLayer(engine::Transform& transform, int layer) {
    transform.GetGameObject().SetLayer(layer);
    for (engine::Transform* child : transform.Children())
        PutOnLayer(*child, layer);
}

// The first BuffFigureList value of the row as a fraction.
float FirstFigure(const DRBuff& row) {
    // An empty list counts as 0, so the condition or bonus built on it adds nothing; a first value
    // of 25 becomes 0.25.
    return row.BuffFigureList().empty() ? 0.f : row.BuffFigureList()[0] * 0.01f;
}

// A missing row is reported by exception, which HitTargetableObject catches around ProDamageBuff;
// another caller has to be ready for it too.
const DRBuff& BuffRow(int buffId) {
    return DataTableUtility::StrictRow<DRBuff>(buffId, "Buff row {0} is missing.");
}

// The routine that hits the targets of a line in turn, on a host that outlives the bullet.
engine::Routine HitInTurn(std::vector<fw::EntityHandle<TargetableObject>> targets,
                          std::shared_ptr<DamageInfo> damage, engine::Vector3 from) {
    // The wait comes before every target but the first, and a target that is gone still uses up
    // its wait. With three targets of which the second has vanished, the hits land at 0 s and 0.2
    // s.
    for (size_t i = 0; i < targets.size(); ++i) {
        if (i > 0) co_await engine::WaitSeconds{BulletLinePenetrate::HitSpacing};
        // The handle is resolved only after the wait, because the target may have disappeared
        // meanwhile; a pointer taken before the wait could be stale.
        TargetableObject* target = targets[i].Get();
        if (target == nullptr || !damage) continue;
        // The record is one object for the whole list, so the position is rewritten before each
        // hit. A target at (3, 0, 5) hit from height 1.2 gets (3, 1.2, 5).
        if (damage->DamageType != DamageType::BOOM) {
            const engine::Vector3 at = target->CachedTransform().Position();
            damage->attackObjPos = engine::Vector3(at.x, from.y, at.z);
        }
        // The record goes straight to the target, so the instant-kill, buff-list and healing steps
        // of HitTargetableObject play no part in these delayed hits.
        target->ApplyDamage(damage);
    }
}

} // namespace

// ---------------------------------------------------------------- the base

void BulletBase::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    PutOnLayer(CachedTransform(), Constant::Layer::BulletLayerId());
    // The trails are collected once here and reused at every hide, so a trail added to the object
    // later is not cleared.
    m_TrailRenderers = GetGameObject().FindAllInChildren<engine::TrailRenderer>(true);
}

// Clearing the trails on hide keeps the points of this flight from being drawn when the same
// object is shown again at another place.
void BulletBase::OnHide(bool isShutdown, const std::any& userData) {
    SceneEntity::OnHide(isShutdown, userData);
    ClearTrailRenders();
}

void BulletBase::ClearTrailRenders() {
    for (engine::TrailRenderer* trail : m_TrailRenderers)
        if (trail != nullptr) trail->Clear();
}

// The search starts at the touched object and climbs through its parents, so a collider on a limb
// still finds the component on the body. If no ancestor has one, nothing is hit.
void BulletBase::HitTargetObject(engine::GameObject& object, const std::shared_ptr<DamageInfo>& damage) {
    TargetableObject* target = nullptr;
    for (engine::Transform* at = &object.GetTransform(); at != nullptr && target == nullptr;
         at = at->Parent())
        target = at->GetGameObject().GetComponent<TargetableObject>();
    if (target != nullptr) HitTargetableObject(target, damage);
}

// The order matters: the instant kill sets the amounts first, the buff step may then change them,
// and only after that does the target take the record. A null target or record is a quiet no-op,
// which BulletLineRender relies on when its target is gone at hide time.
void BulletBase::HitTargetableObject(TargetableObject* target, const std::shared_ptr<DamageInfo>& damage) {
    if (target == nullptr || !damage) return;
    auto* attacker = dynamic_cast<RoleBase*>(damage->Attacker());
    // A threshold of 0.1 marks a target at 8% HP, since 0.1 >= 0.08. The test above zero keeps an
    // attacker without a threshold from marking a target whose ratio is 0.
    if (!damage->IsSecKill && attacker != nullptr && attacker->GetRelicKillMonsterValue() > 0.f &&
        attacker->GetRelicKillMonsterValue() >= target->HpRatio())
        damage->IsSecKill = true;
    if (damage->IsSecKill)
        if (auto* enemy = dynamic_cast<Enemy*>(target); enemy != nullptr &&
                                                        enemy->GetEnemyType() != EnemyType::ELITE &&
                                                        enemy->GetEnemyType() != EnemyType::BOSS) {
            // The product is formed in 64 bits because it can exceed an int: 500,000,000 HP x 5 is
            // 2,500,000,000, which is clamped to 2,147,483,647. Both amounts are set, so a
            // condition that later swaps Damage for EffectDamage keeps the kill amount.
            const int64_t kill = std::clamp<int64_t>(static_cast<int64_t>(target->MaxHp()) * 5, 0, INT32_MAX);
            damage->Damage = static_cast<int>(kill);
            damage->EffectDamage = static_cast<int>(kill);
            damage->HitEffectId = SecKillEffectId;
        }
    if (damage->DamageType != DamageType::BOOM) {
        const engine::Vector3 at = target->CachedTransform().Position();
        damage->attackObjPos = engine::Vector3(at.x, CachedTransform().Position().y, at.z);
    }
    // When a row is missing, neither the damage nor the healing below is carried out, but requests
    // erased before the exception stay erased.
    if (damage->BuffList) {
        try {
            ProDamageBuff(*target, *damage);
        } catch (const std::exception& e) {
            // A buff list naming a missing row is a content error: the hit stops, the game goes on.
            fw::Log::Error("Bullet {0}: {1} The hit is dropped.", Id(), e.what());
            return;
        }
    }
    target->ApplyDamage(damage);
    // The overflow is worked out before AddHP changes the current HP. With 95 of 100 HP and AddHp
    // 10 it is 95 + 10 - 100 = 5; at full HP with AddHp 0 it is 0 and nothing is reported.
    if (TargetableObject* healed = damage->Attacker()) {
        const int overflow = healed->CurHp() + damage->AddHp - healed->MaxHp();
        if (overflow >= 1) healed->AddHpOverflow(overflow);
        if (damage->AddHp >= 1) healed->AddHP(damage->AddHp);
    }
}

// The record must have a buff list, as it is dereferenced unchecked; HitTargetableObject tests
// that first. The steps build on each other: a condition may replace Damage, the rose mark adds a
// share of the result, and frozen vulnerability overrides both.
DamageInfo& BulletBase::ProDamageBuff(TargetableObject& target, DamageInfo& damage) {
    BuffDataList& list = *damage.BuffList;
    // The conditions on this hit are examined once and leave the list; other requests stay.
    for (auto it = list.begin(); it != list.end();) {
        // This reference points into the list and dies with the erase below, so the request is
        // read before that; the row belongs to the data table and is not affected.
        const std::shared_ptr<BuffData>& request = *it;
        const DRBuff& row = BuffRow(request ? request->BuffId : 0);
        const auto type = static_cast<BuffType>(row.BuffType());
        if (type == BuffType::弱点攻击) {
            if (ShieldManager* shields = target.GetShieldManager(); shields != nullptr && shields->HasShied())
                damage.Damage = damage.EffectDamage;
            // The request is removed whether or not its condition held; erase returns the next
            // element, so the iterator must not be advanced as well.
            it = list.erase(it);
        } else if (type == BuffType::冷酷追击) {
            // The limit is the row's figure plus the record's own addition: 30 in the row and 0.1
            // in the record give about 0.4, so a target at 35% HP takes the effect damage and one
            // at 50% does not.
            if (target.HpRatio() < FirstFigure(row) + damage.OtherTriggerHpRatio)
                damage.Damage = damage.EffectDamage;
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    BattleBuffManager* buffs = target.GetBattleBuffManager();
    // Without a buff manager the mark steps are skipped, but the list conditions above have
    // already counted.
    if (buffs == nullptr) return damage;
    if (Buff* rose = buffs->GetBuff(BuffType::玫瑰印记); rose != nullptr && rose->BaseData() != nullptr) {
        // With 5 stacks, a figure of 25, no extra percent and Damage 200, the stacks are cut to 3
        // and the bonus is 0.25 x 200 x 3 = 150, giving 350. A fraction in the bonus is cut off,
        // not rounded.
        const int stacks = std::min(buffs->GetBuffEffectStorey(BuffEffectEnum::玫瑰印记), 3);
        const float bonus = (FirstFigure(*rose->BaseData()) + damage.OtherAddDamagePercent) *
                            static_cast<float>(damage.Damage) * static_cast<float>(stacks);
        damage.Damage += static_cast<int>(bonus);
    }
    // This stays last because it replaces the amount; run earlier, the rose bonus would be added
    // on top of the fixed value.
    if (buffs->HasBuff(BuffType::冰冻易伤)) damage.Damage = FrozenVulnerabilityDamage;
    return damage;
}

void BulletBase::EnemyHitEffect(const engine::Vector3& point, int effectId) {
    if (effectId < 1) return;
    EffectManager::Instance().AddGameEffect(effectId, 1.f, point, 1.f);
}

// ---------------------------------------------------------------- BulletEntity

void ShowBulletEntity(std::shared_ptr<BulletNormalData> data) {
    EntityExtension::Show<BulletEntity>(EntityShow::ShowBulletEntity, std::move(data));
}

void BulletEntity::OnInit(const std::any& userData) {
    BulletBase::OnInit(userData);
    // Contacts reach this class through OnTriggerEnter, so the collider has to be a trigger.
    if (auto* collider = GetGameObject().GetComponent<engine::Collider>()) collider->SetIsTrigger(true);
}

void BulletEntity::OnShow(const std::any& userData) {
    BulletBase::OnShow(userData);
    m_BulletData = EntityDataAs<BulletNormalData>(userData);
    SetName("BulletNormal" + std::to_string(Id()));
    // The state of the previous life is reset before the record is tested, so even a bullet that
    // hides at once keeps no old turn or timer.
    m_LifeTimer = 0.f;
    isFollowing = false;
    m_Turn = {};
    if (!m_BulletData) {
        fw::Log::Error("Bullet {0}: it was shown without a bullet record; it hides.", Id());
        HideSelf();
        return;
    }
    // The yaw sets the flight direction, as OnUpdate moves along the forward axis.
    CachedTransform().SetEulerAngles(engine::Vector3(0.f, m_BulletData->Angle, 0.f));
    m_InitPos = CachedTransform().Position();
    // The limit is kept squared to be compared with a squared distance without a root: a limit of
    // 10 is stored as 100.
    m_SqrFlyDis = m_BulletData->MaxFlyDistance * m_BulletData->MaxFlyDistance;
    // This writes into the record, so among bullets sharing one the last shown decides the effect
    // id, until an instant kill replaces it.
    if (m_BulletData->Damage) m_BulletData->Damage->HitEffectId = m_BulletData->HitEffectId;
}

void BulletEntity::OnHide(bool isShutdown, const std::any& userData) {
    BulletBase::OnHide(isShutdown, userData);
    // With the record gone, an update or trigger that still arrives returns at its first test.
    m_BulletData.reset();
}

void BulletEntity::OnUpdate(float elapse, float realElapse) {
    BulletBase::OnUpdate(elapse, realElapse);
    if (!m_BulletData || !Visible()) return;
    engine::Transform& transform = CachedTransform();
    m_LifeTimer += elapse;
    if (m_LifeTimer > m_BulletData->LifeTime)
        HideSelf();
    else
        transform.SetPosition(transform.Position() + transform.Forward().Normalized() * m_BulletData->Speed);
    // The record is tested again because HideSelf above may already have released it through
    // OnHide.
    if (m_BulletData && m_BulletData->MaxFlyDistance > 0.f &&
        engine::Vector3::SqrMagnitude(transform.Position() - m_InitPos) > m_SqrFlyDis)
        HideSelf();
    if (m_BulletData && m_BulletData->FollowDistance != 0.f) FollowTarget();
}

void BulletEntity::OnTriggerEnter(engine::Collider& other) {
    if (!m_BulletData || !Visible()) return;
    engine::GameObject& object = other.GetGameObject();
    // The two masks are tested independently, so an object in both is handled twice. Injuring a
    // scene object does not use up a penetration; only HitTarget counts one.
    if (Constant::Layer::IsInLayerMask(object.Layer(), Constant::Layer::BeInjureLayerMask()) &&
        m_BulletData->Damage)
        SkillUtility::InjureSceneObject(m_BulletData->Damage->ObsDamageValue, CachedTransform().Position(),
                                        1.f);
    if (m_BulletData && Constant::Layer::IsInLayerMask(object.Layer(), m_BulletData->TargetMask))
        HitTarget(object);
}

void BulletEntity::HitTarget(engine::GameObject& object) {
    if (!m_BulletData) return;
    // The local pointer keeps the record alive for the countdown even if the hit hides the bullet
    // and resets the member.
    const std::shared_ptr<BulletNormalData> data = m_BulletData;
    HitTargetObject(object, data->Damage);
    // With 2, the first hit leaves 1 and the bullet flies on, and the second leaves 0 and hides
    // it; a starting value of 0 also ends at the first hit. A touched object without a targetable
    // component still costs one.
    --data->PenetrateNumber;
    if (data->PenetrateNumber < 1) HideSelf();
}

void BulletEntity::FollowTarget() {
    TargetableObject* target = m_BulletData ? m_BulletData->Target.Get() : nullptr;
    if (target == nullptr) return;
    // While the turn handle is set, the only thing left to watch for is the target's death. That
    // stops the turn but leaves isFollowing true, so no second turn starts in this life.
    if (static_cast<bool>(m_Turn)) {
        if (target->IsDead()) {
            StopRoutine(m_Turn);
            m_Turn = {};
        }
        return;
    }
    if (isFollowing || target->IsDead() || m_BulletData->FollowDistance <= 0.f) return;
    const engine::Vector3 at = target->CachedTransform().Position();
    if (engine::Vector3::Distance(at, CachedTransform().Position()) >= m_BulletData->FollowDistance) return;
    // The routine is given the position read here and not the target, so the bullet turns toward
    // where the target stood and later movement does not steer it.
    m_Turn = StartRoutine(CustomExtension::SmoothLookAtAroundY(CachedTransform(), at, 3.f));
    isFollowing = true;
}

// ---------------------------------------------------------------- BulletFollow

void BulletFollow::OnShow(const std::any& userData) {
    BulletEntity::OnShow(userData);
    SetName("BulletFollow" + std::to_string(Id()));
    // The base call has already cleared isFollowing and the turn, so the first update starts with
    // a search.
    m_TargetTrans = nullptr;
}

void BulletFollow::OnUpdate(float elapse, float realElapse) {
    // This calls the base's update and not BulletEntity's, which would move the bullet a second
    // time; as a result MaxFlyDistance and FollowDistance have no effect on this class.
    BulletBase::OnUpdate(elapse, realElapse);
    if (!m_BulletData || !Visible()) return;
    engine::Transform& transform = CachedTransform();
    Enemy* chased = m_TargetTrans.Get();
    if (!isFollowing) {
        // The search is repeated on every update until an enemy is found, and the bullet flies
        // straight on meanwhile. Without a record or attacker, only the search around the bullet
        // itself runs.
        TargetableObject* attacker = m_BulletData->Damage ? m_BulletData->Damage->Attacker() : nullptr;
        Enemy* found = nullptr;
        if (attacker != nullptr)
            found = SkillUtility::FindNearlyTargetEnemy(attacker->CachedTransform().Position(), 30.f, true,
                                                        false);
        if (found == nullptr)
            found = SkillUtility::FindNearlyTargetEnemy(transform.Position(), 30.f, true, true);
        if (found != nullptr) {
            m_TargetTrans = found;
            chased = found;
            const engine::Vector3 at = found->CachedTransform().Position();
            m_Turn = StartRoutine(CustomExtension::SmoothLookAtAroundY(
                transform, at, 0.7f * engine::Vector3::Distance(at, transform.Position())));
            isFollowing = true;
        }
    } else if (chased == nullptr || chased->IsDead()) {
        // A dead or vanished enemy ends the chase: the turn is stopped so it no longer steers, and
        // the cleared flag makes the next update search again. Clearing the local pointer keeps
        // the distance test below from hitting it.
        if (static_cast<bool>(m_Turn)) StopRoutine(m_Turn);
        m_Turn = {};
        isFollowing = false;
        chased = nullptr;
    }
    transform.SetPosition(transform.Position() + transform.Forward() * m_BulletData->Speed);
    // The limit is squared, so the hit happens closer than 2 units. It works without a collider
    // contact, while the inherited trigger leads to the same HitTarget override.
    if (chased != nullptr &&
        engine::Vector3::SqrMagnitude(chased->CachedTransform().Position() - transform.Position()) < 4.f)
        HitTarget(chased->GetGameObject());
    // The hit may have hidden the bullet, and then it must neither age nor burst.
    if (!m_BulletData || !Visible()) return;
    // The burst comes on the first update that finds the timer already at the limit. With LifeTime
    // 1 and steps of 0.4 the timer reads 0.4, 0.8 and 1.2, and the fourth update bursts.
    if (m_LifeTimer < m_BulletData->LifeTime) {
        m_LifeTimer += elapse;
        return;
    }
    if (static_cast<bool>(m_Turn)) StopRoutine(m_Turn);
    m_Turn = {};
    // The effect is placed before hiding, because hiding releases the record its id is read from.
    EffectManager::Instance().AddGameEffect(m_BulletData->BombEffectId, 2.f, transform.Position(), 1.f);
    HideSelf();
}

void BulletFollow::HitTarget(engine::GameObject& object) {
    if (!m_BulletData) return;
    const std::shared_ptr<BulletNormalData> data = m_BulletData;
    HitTargetObject(object, data->Damage);
    // HitTargetableObject hides this bullet, so the record may be gone by now and the countdown is
    // over. The count still matters for a touched object that has no targetable component, where
    // nothing has hidden the bullet.
    if (!m_BulletData) return;
    --data->PenetrateNumber;
    if (data->PenetrateNumber < 1) {
        if (static_cast<bool>(m_Turn)) StopRoutine(m_Turn);
        m_Turn = {};
        HideSelf();
    }
}

void BulletFollow::HitTargetableObject(TargetableObject* target, const std::shared_ptr<DamageInfo>& damage) {
    BulletBase::HitTargetableObject(target, damage);
    // The bullet hides whatever the base call did, even when it dropped the hit over a missing
    // buff row.
    HideSelf();
}

engine::Vector3 BulletFollow::GetTargetPos() const {
    // Without a living handle the result is a default vector, which a caller cannot tell from a
    // real position.
    const Enemy* chased = m_TargetTrans.Get();
    return chased != nullptr ? chased->CachedTransform().Position() + engine::Vector3(0.f, 1.f, 0.f)
                             : engine::Vector3();
}

// ---------------------------------------------------------------- BulletLinePenetrate

void BulletLinePenetrate::OnInit(const std::any& userData) {
    BulletBase::OnInit(userData);
    m_LineRenderer = GetGameObject().GetComponent<engine::LineRenderer>();
}

void BulletLinePenetrate::OnShow(const std::any& userData) {
    BulletBase::OnShow(userData);
    m_BulletData = EntityDataAs<BulletNormalData>(userData);
    m_LifeTime = 0.f;
    if (!m_BulletData) {
        fw::Log::Error("Bullet {0}: it was shown without a bullet record; it hides.", Id());
        HideSelf();
        return;
    }
    if (m_BulletData->Damage) m_BulletData->Damage->HitEffectId = m_BulletData->HitEffectId;
    // The line is optional: without a renderer nothing is drawn, but the hits at hide time still
    // happen. Both ends are set once here, so the line does not follow a moving target.
    if (m_LineRenderer != nullptr) {
        if (m_LineRenderer->PointCount() < 2) m_LineRenderer->SetPointCount(2);
        m_LineRenderer->SetPoint(0, m_BulletData->Position);
        m_LineRenderer->SetPoint(1, m_BulletData->TargetPosition);
    }
}

void BulletLinePenetrate::OnUpdate(float elapse, float realElapse) {
    BulletBase::OnUpdate(elapse, realElapse);
    if (!m_BulletData) return;
    m_LifeTime += elapse;
    if (m_LifeTime > m_BulletData->LifeTime) HideSelf();
}

void BulletLinePenetrate::OnHide(bool isShutdown, const std::any& userData) {
    m_LifeTime = 0.f;
    // The targets and record are handed over before the reset below, and the routine holds its own
    // share of the record. A shutdown starts no hits.
    if (m_BulletData && !isShutdown) {
        std::vector<fw::EntityHandle<TargetableObject>> targets = m_BulletData->TargetList;
        // An empty list falls back to the single target; if that handle is empty too, HitInTurn
        // skips it.
        if (targets.empty()) targets.push_back(m_BulletData->Target);
        // The hidden bullet can host nothing: the hits go on on the battle's host, which a battle's
        // clean-up stops.
        CoroutineManager* routines = CoroutineManager::Instance();
        // Without an active host the hits are not carried out at all, since there is nothing to
        // run the waits on.
        CoroutineMono* host = routines != nullptr ? routines->BattleUiCoroutineMgr() : nullptr;
        if (host != nullptr && host->IsActiveAndEnabled())
            host->StartRoutine(
                HitInTurn(std::move(targets), m_BulletData->Damage, CachedTransform().Position()));
    }
    m_BulletData.reset();
    BulletBase::OnHide(isShutdown, userData);
}

// ---------------------------------------------------------------- BulletLineRender

void BulletLineRender::OnInit(const std::any& userData) {
    BulletBase::OnInit(userData);
    m_LineRenderers = GetGameObject().FindAllInChildren<engine::LineRenderer>(true);
}

void BulletLineRender::OnShow(const std::any& userData) {
    BulletBase::OnShow(userData);
    m_BulletData = EntityDataAs<BulletLineRenderData>(userData);
    m_LifeTime = 0.f;
    m_DamageTimer = 0.f;
    if (!m_BulletData) {
        fw::Log::Error("Bullet {0}: it was shown without a line record; it hides.", Id());
        HideSelf();
        return;
    }
    if (TargetableObject* target = m_BulletData->Target.Get())
        EffectManager::Instance().AddGameEffect(m_BulletData->DamageEffectId, m_BulletData->LifeTime,
                                                target->CachedTransform().Position() +
                                                    engine::Vector3(0.f, 1.f, 0.f),
                                                engine::Vector3(1.f, 1.f, 1.f), target, nullptr, true);
    // Drawing at once keeps the points of an earlier show from being visible until the first
    // update.
    UpdateLines();
}

void BulletLineRender::UpdateLines() {
    if (m_LineRenderers.empty() || !m_BulletData) return;
    TargetableObject* target = m_BulletData->Target.Get();
    engine::Transform* muzzle = m_BulletData->GunFireTransform.Get();
    if (target == nullptr || muzzle == nullptr) {
        // The entity stays shown until its life ends.
        GetGameObject().SetActive(false);
        return;
    }
    // The ends are read afresh on each call because muzzle and target both move; the far end is
    // raised by 1 above the target's position.
    for (engine::LineRenderer* line : m_LineRenderers) {
        if (line->PointCount() < 2) line->SetPointCount(2);
        line->SetPoint(0, muzzle->Position());
        line->SetPoint(1, target->CachedTransform().Position() + engine::Vector3(0.f, 1.f, 0.f));
    }
}

void BulletLineRender::OnUpdate(float elapse, float realElapse) {
    BulletBase::OnUpdate(elapse, realElapse);
    if (!m_BulletData) return;
    // The lines are updated before the life test, as hiding may release the record they read.
    UpdateLines();
    m_LifeTime += elapse;
    if (m_LifeTime > m_BulletData->LifeTime) HideSelf();
}

void BulletLineRender::OnHide(bool isShutdown, const std::any& userData) {
    m_LifeTime = 0.f;
    // The hit must come before the reset, which would take the target and record away.
    if (m_BulletData) HitTargetableObject(m_BulletData->Target.Get(), m_BulletData->Damage);
    m_BulletData.reset();
    BulletBase::OnHide(isShutdown, userData);
}

} // namespace game
