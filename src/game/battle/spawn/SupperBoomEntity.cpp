/*
 * Runs two power-ups as routines started from OnShow, with a lifetime check beside them that hides
 * the entity. For the bomb, ThrowBoom picks a point and starts a separate BoomDamages routine for
 * it; that one waits, builds a hit and passes it to BoomAttack, which makes a fresh copy for each
 * enemy. The record in hitEnemies links the throws: FindThrowTarget writes its choices there so
 * that later bombs go to other enemies. For the frost, ShowEffect first gathers its targets and
 * then strikes them over several frames.
 */
#include "game/battle/spawn/SupperBoomEntity.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/BattleManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BuffData.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"

namespace game {

namespace {

PlayerSystem* Squad() {
    return BattleManager::Instance().GetMainRole();
}

// The enemies within range of center on the layers of the mask, in the query's order; `from` is any
// transform the query measures the center from.
std::vector<Enemy*> EnemiesAround(const engine::Transform& from, const engine::Vector3& center, float range,
                                  int layerMask) {
    // The query takes an offset from the transform, not a world point: a center of (12, 0, 5) seen
    // from (10, 0, 5) goes in as (2, 0, 0). Targets that are not enemies fail the cast and are
    // left out.
    std::vector<Enemy*> found;
    for (TargetableObject* target :
         SkillUtility::GetSphereObj(from, center - from.Position(), range, layerMask))
        if (auto* enemy = dynamic_cast<Enemy*>(target)) found.push_back(enemy);
    return found;
}

} // namespace

// ---------------------------------------------------------------- super bomb

void SupperBoomEntity::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    timer = 0.f;
    // Emptied here and not in OnShow, so an instance that is shown again still prefers enemies it
    // has not chosen before.
    hitEnemies.clear();
}

void SupperBoomEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    SetName("SupperBoom" + std::to_string(EntityId()));
    m_Data = EntityDataAs<SupperBoomData>(userData);
    // A throw left running by an earlier show is stopped first, or two routines would drop their
    // waves side by side.
    if (m_ThrowRoutine) StopRoutine(m_ThrowRoutine);
    m_ThrowRoutine = StartRoutine(ThrowBoom());
}

void SupperBoomEntity::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    timer += elapse;
    if (m_Data && timer >= m_Data->LifeTime) {
        // Zeroed before hiding, so that the next show of this instance counts its life from the
        // start.
        timer = 0.f;
        HideSelf();
    }
}

engine::Routine SupperBoomEntity::ThrowBoom() {
    // The routine holds its own reference, so the data of this show stays alive and unchanged
    // across the waits even if OnShow replaces m_Data.
    const std::shared_ptr<SupperBoomData> data = m_Data;
    if (!data) co_return;
    // The count is a float, so a fraction rounds up: 3 gives three waves, and 2.5 would give three
    // as well.
    for (int i = 0; static_cast<float>(i) < data->WaveCount; ++i) {
        // The upper bound is exclusive: a Count of 1 asks for Range(1, 2), which yields 1.
        const int count =
            engine::Random::Range(static_cast<int>(data->Count), static_cast<int>(data->Count) + 1);
        for (int k = 0; k < count; ++k) {
            PlayerSystem* squad = Squad();
            // Leaves just this wave; the outer loop still waits and tries the next one.
            if (squad == nullptr) break;
            const engine::Vector3 fallback =
                squad->CachedTransform().Position() +
                engine::Vector3(static_cast<float>(engine::Random::Range(-5, 5)), 0.f,
                                static_cast<float>(engine::Random::Range(-7, 7)));
            Enemy* target = FindThrowTarget();
            // The position is copied now, so marker and blast stay at this spot even if the enemy
            // walks away before the delay is over.
            const engine::Vector3 point = target != nullptr ? target->CachedTransform().Position() : fallback;
            EffectManager::Instance().AddGameEffect(MarkerEffectId, 5.f, point, 1.f, false, 1.f);
            // Started as its own routine, so the blast delay does not hold up the next bomb or
            // wave.
            StartRoutine(BoomDamages(point));
        }
        co_await engine::WaitSeconds{data->Interval};
    }
}

Enemy* SupperBoomEntity::FindThrowTarget() {
    PlayerSystem* squad = Squad();
    if (squad == nullptr) return nullptr;
    // Every monster within the range, all the way round the squad.
    Enemy* fallback = nullptr;
    for (Enemy* enemy : EnemiesAround(squad->CachedTransform(), squad->CachedTransform().Position(),
                                      TargetRange, Constant::Layer::MonsterLayerMask())) {
        if (enemy->IsDead() || enemy->IsInAir || !enemy->IsActive()) continue;
        const engine::GameObject* body = &enemy->GetGameObject();
        auto known = hitEnemies.find(body);
        // An enemy not yet recorded ends the search at once: with A chosen earlier and B new, B is
        // returned even when the query lists A first.
        if (known == hitEnemies.end()) {
            hitEnemies[body] = 1;
            return enemy;
        }
        if (fallback == nullptr && known->second < 100) fallback = enemy;
    }
    return fallback;
}

// The point is taken by value because the routine outlives the loop step that started it; a
// reference to the caller's local would dangle after the wait.
engine::Routine SupperBoomEntity::BoomDamages(engine::Vector3 point) {
    co_await engine::WaitSeconds{BlastDelay};
    // Looked up again after the delay, since the squad may have gone meanwhile; the blast is then
    // dropped.
    PlayerSystem* squad = Squad();
    if (squad == nullptr) co_return;
    auto damage = std::make_shared<DamageInfo>(squad);
    damage->Damage = BombDamage;
    damage->DamageType = DamageType::BOOM;
    damage->BoomRaduis = m_BombRange;
    damage->attackObjPos = point;
    BoomAttack(damage);
    if (fw::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlayGameSound(*sound, 10035 + engine::Random::Range(0, 3));
}

void SupperBoomEntity::BoomAttack(const std::shared_ptr<DamageInfo>& damageInfo) {
    TargetableObject* attacker = damageInfo->attackObj.Get();
    // This mask differs from the one used for aiming, so the enemies a blast reaches need not be
    // the same set that could be targeted.
    for (Enemy* enemy : EnemiesAround(CachedTransform(), damageInfo->attackObjPos, m_BombRange,
                                      Constant::Layer::BeBombLayerMask())) {
        auto blast = std::make_shared<DamageInfo>(attacker);
        blast->Damage = damageInfo->Damage;
        blast->HitEffectId = 0;
        blast->DamageType = DamageType::BOOM;
        blast->attackObjPos = damageInfo->attackObjPos;
        blast->BoomRaduis = m_BombRange;
        enemy->BeBomb(blast);
    }
    // The destructible scene objects within the blast take a fixed injury.
    SkillUtility::InjureSceneObject(SceneObjectInjury, damageInfo->attackObjPos, m_BombRange);
}

// ---------------------------------------------------------------- super frost

void SupperFrozenEntity::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    _collider = GetGameObject().GetComponent<engine::SphereCollider>();
}

void SupperFrozenEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    SetName("SupperFrozen" + std::to_string(EntityId()));
    isFinished = false;
    // Set before the routines start, because HideAfterLife reads its waiting time from it.
    m_Data = EntityDataAs<SupperFrozenData>(userData);
    StartRoutine(ShowEffect());
    StartRoutine(HideAfterLife());
}

engine::Routine SupperFrozenEntity::HideAfterLife() {
    co_await engine::WaitSeconds{m_Data ? m_Data->LifeTime : 0.f};
    isFinished = true;
    HideSelf();
}

engine::Routine SupperFrozenEntity::ShowEffect() {
    PlayerSystem* squad = Squad();
    IBattleEnemyManager* enemies = BattleManager::Instance().BattleEnemyManager();
    if (squad == nullptr || enemies == nullptr) co_return;
    const engine::Vector3 center = squad->CachedTransform().Position();
    // The hits are spread over frames, so the targets are kept as handles: an enemy that is gone
    // when its turn comes yields null and is skipped.
    std::vector<fw::EntityHandle<Enemy>> kept;
    for (Enemy* enemy : enemies->GetEnemyBySight(center, Sight)) {
        const EnemyType type = enemy->GetEnemyType();
        if (enemy->IsActive() && enemy->CurHp() > 0 && enemy->IsCanHurt && !enemy->IsInvincible() &&
            type != EnemyType::ELITE && type != EnemyType::BOSS)
            kept.emplace_back(enemy);
    }
    // With nobody to strike, the field effect is not played either.
    if (kept.empty()) co_return;
    auto damage = std::make_shared<DamageInfo>(squad);
    damage->Damage = 99999;
    damage->BuffList = std::make_shared<BuffDataList>();
    damage->BuffList->push_back(std::make_shared<BuffData>(FROZEN_BUFFID, squad, 0.f));
    damage->BuffList->push_back(std::make_shared<BuffData>(FROZEN_SLOWDOWNSPEED_BUFFID, squad, 0.f));
    EffectManager::Instance().AddGameEffect(EffectId, 3.f, center, 1.f, false, 1.f);
    for (size_t i = 0; i < kept.size(); ++i) {
        if (Enemy* enemy = kept[i].Get()) enemy->ApplyDamage(damage);
        // Sixteen targets take three frames: seven, seven and two.
        if ((i + 1) % HitsPerFrame == 0) co_await engine::NextFrame{};
    }
}

} // namespace game
