/*
 * Holds an owner's shields, at most one per type through AddShield, and lets them absorb damage
 * before HP. ConsumeShield drains them in list order and triggers the break reaction at once, but
 * leaves the empty shield listed; UpdateShields later drops it together with expired and decayed
 * ones. A second table keeps the running effect's id per type, and TakeDownEffect clears that
 * entry and raises ShieldRemove. A shield's owner must be set before it is added, because effects,
 * heals and blasts all go through it.
 */
#include "game/entity/ShieldManager.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/core/Num.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Constant.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/BuffUtility.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntitySound.h"
#include "game/entity/TargetableObject.h"

namespace game {

int ShieldManager::GetEffectIdByType(ShieldTypeEnum type) {
    switch (type) {
    case ShieldTypeEnum::FROST:
        return 100405;
    case ShieldTypeEnum::DARIC:
        return 100109;
    case ShieldTypeEnum::JESSYCA:
        return 101905;
    default:
        return 0;
    }
}

int ShieldManager::GetHideEffectId(ShieldTypeEnum type) {
    return type == ShieldTypeEnum::JESSYCA ? 101906 : 0;
}

// 0 when no effect is recorded for the type.
int ShieldManager::EffectEntityId(ShieldTypeEnum type) const {
    const int* id = m_ShieldEffectDict.Find(type);
    return id != nullptr ? *id : 0;
}

int ShieldManager::GetShield() const {
    int sum = 0;
    for (const auto& shield : m_ShieldDataList)
        sum += shield->number;
    return sum;
}

// The pointer is borrowed from the list, so it should not be kept past the shield's removal.
ShieldData* ShieldManager::GetShield(ShieldTypeEnum type) const {
    for (const auto& shield : m_ShieldDataList)
        if (shield->type == type) return shield.get();
    return nullptr;
}

void ShieldManager::AddShield(const std::shared_ptr<ShieldData>& shield) {
    if (!shield) return;
    bool held = false;
    for (const auto& current : m_ShieldDataList) {
        if (current->type != shield->type) continue;
        held = true;
        // Shields of one type do not add up; the larger pool wins. With 100 points held, adding 60
        // changes nothing and adding 150 gives 150. Only points and blast record are taken over:
        // numberMax, duration and timers stay those of the held shield.
        if (current->number < shield->number) {
            current->number = shield->number;
            current->damage = shield->damage;
        }
    }
    if (!held) m_ShieldDataList.push_back(shield);
    ShowEffect(*shield);
}

// Matches by address, not by type, and leaves the recorded effect alone.
void ShieldManager::RemoveShield(const ShieldData* shield) {
    std::erase_if(m_ShieldDataList,
                  [shield](const std::shared_ptr<ShieldData>& held) { return held.get() == shield; });
}

void ShieldManager::ShowEffect(ShieldData& shield) {
    const int effectId = GetEffectIdByType(shield.type);
    if (effectId == 0) return;
    // The table has room for one id per type, so the running effect goes first; once overwritten,
    // its id could no longer be used to remove it.
    if (const int* recorded = m_ShieldEffectDict.Find(shield.type))
        EffectManager::Instance().RemoveGameEffect(*recorded);
    TargetableObject* owner = shield.owner.Get();
    std::shared_ptr<GameEffectData> data =
        BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
    data->Name = "ShieldEffect_" + std::to_string(effectId);
    data->Scale = engine::Vector3{1.f, 1.f, 1.f};
    data->ParentEntity = fw::EntityHandle<GameEntity>(owner);
    if (owner != nullptr) data->ParentTransform = &owner->CachedTransform();
    data->IsResetPositionAndRotation = true;
    data->ResetPosition = engine::Vector3{};
    // The effect does not time out with the shield; it lasts until TakeDownEffect or the next
    // ShowEffect of this type removes it.
    data->LifeTime = BuffUtility::EndlessLifeTime;
    m_ShieldEffectDict[shield.type] = EffectManager::Instance().AddGameEffect(data);
}

// Without a recorded effect this returns early, so ShieldRemove is raised only for types that show
// one, and once per effect: a shield already taken down on breaking does not raise it again when
// UpdateShields drops it.
void ShieldManager::TakeDownEffect(ShieldTypeEnum type) {
    const int* recorded = m_ShieldEffectDict.Find(type);
    if (recorded == nullptr) return;
    EffectManager::Instance().RemoveGameEffect(*recorded);
    m_ShieldEffectDict.Erase(type);
    if (ShieldRemove) ShieldRemove();
}

// Returns the damage left for HP. A hit of 100 on shields of 30 and 50 breaks both and returns 20;
// a hit of 50 on a shield of 80 leaves it 30 points and returns 0. Zero or negative damage comes
// back unchanged.
int ShieldManager::ConsumeShield(int damage) {
    if (damage <= 0) return damage;
    int left = damage;
    // Breaking a shield runs outside code (heals, hits, ShieldRemove) that may change the list, so
    // the loop goes by index, rereads the size and holds its own reference to the shield.
    for (size_t i = 0; i < m_ShieldDataList.size(); ++i) {
        std::shared_ptr<ShieldData> shield = m_ShieldDataList[i];
        if (shield->number <= 0) continue;
        const int points = shield->number;
        shield->number -= left;
        if (shield->number <= 0) {
            shield->number = 0;
            ShieldBroken(*shield);
        }
        left -= points;
        if (left < 0) return 0;
    }
    return left;
}

void ShieldManager::ShieldBroken(ShieldData& shield) {
    TakeDownEffect(shield.type);
    TargetableObject* owner = shield.owner.Get();
    if (shield.type == ShieldTypeEnum::JESSYCA) {
        if (shield.brokenAddHp >= 1 && owner != nullptr) owner->AddHP(shield.brokenAddHp);
    } else if (shield.type == ShieldTypeEnum::FROST) {
        // A blast without damage ends here, so its effect and sound are skipped too.
        if (!shield.damage || shield.damage->Damage <= 0 || owner == nullptr) return;
        const engine::Vector3 center = owner->CachedTransform().Position();
        if (engine::Physics* physics = engine::Physics::Current()) {
            // Room for 100 colliders, which caps what one blast can reach.
            std::array<engine::Collider*, 100> found{};
            const int count =
                physics->OverlapSphere(center, shield.damage->BoomRaduis, found,
                                       static_cast<uint32_t>(Constant::Layer::MonsterLayerMask()));
            // The targets first, so a target hidden by its hit does not cut the walk short; a body with
            // several colliders is one target and takes the blast once.
            std::vector<fw::EntityHandle<TargetableObject>> targets;
            std::vector<TargetableObject*> seen;
            for (int i = 0; i < count; ++i)
                if (auto* target =
                        found[static_cast<size_t>(i)]->GetGameObject().FindInParents<TargetableObject>();
                    target != nullptr && std::find(seen.begin(), seen.end(), target) == seen.end()) {
                    seen.push_back(target);
                    targets.emplace_back(target);
                }
            // A handle may come back null when an earlier hit of this blast has removed its
            // target.
            for (const auto& handle : targets)
                if (TargetableObject* target = handle.Get()) target->ApplyDamage(shield.damage);
        }
        EffectManager::Instance().AddGameEffect(FrostBlastEffectId, FrostBlastEffectSeconds, center, 1.f);
        PlayEntityGameSound(FrostBlastSoundId);
    }
}

void ShieldManager::Update(float deltaTime, float unscaledDeltaTime) {
    (void)unscaledDeltaTime;
    UpdateShields(deltaTime);
}

void ShieldManager::UpdateShields(float deltaTime) {
    if (m_ShieldDataList.empty()) return;
    // Removal waits until the walk is over, since erasing would invalidate the loop. A shield can
    // be both expired and empty, so mark keeps it from being listed twice.
    std::vector<std::shared_ptr<ShieldData>> removed;
    auto mark = [&](const std::shared_ptr<ShieldData>& shield) {
        if (std::find(removed.begin(), removed.end(), shield) == removed.end()) removed.push_back(shield);
    };
    for (const auto& shield : m_ShieldDataList) {
        if (shield->type == ShieldTypeEnum::DECAY) {
            shield->decayIntervalTimer += deltaTime;
            if (shield->decayIntervalTimer >= shield->decayInterval) {
                // The timer restarts from 0 without carrying the excess, so one call takes at most
                // one decay step.
                shield->decayIntervalTimer = 0.f;
                // The loss is a share of numberMax, not of the points left, with the fraction cut
                // off: 10 percent of 250 takes 25, 5 percent of 30 takes 1.
                shield->number -= engine::Num::TruncToInt(shield->decayIntervalValue *
                                                          static_cast<float>(shield->numberMax) * 0.01f);
            }
        }
        if (shield->lifeDuration > 0.f) {
            shield->lifeTimer += deltaTime;
            if (shield->lifeTimer >= shield->lifeDuration) mark(shield);
        }
        if (shield->number < 1) mark(shield);
    }
    // The shield leaves the list before ShieldRemove is raised, so a listener reading GetShield no
    // longer counts it. The removed list keeps it alive meanwhile.
    for (const auto& shield : removed) {
        std::erase(m_ShieldDataList, shield);
        const ShieldTypeEnum type = shield->type;
        TakeDownEffect(type);
        // This closing effect plays after expiry as well as after a break; the heal belongs to
        // ShieldBroken alone, so a shield that merely runs out gives no HP.
        if (type != ShieldTypeEnum::JESSYCA) continue;
        TargetableObject* owner = shield->owner.Get();
        if (owner == nullptr) continue;
        std::shared_ptr<GameEffectData> data =
            BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(GetHideEffectId(type));
        data->Position = owner->CachedTransform().Position();
        data->Scale = engine::Vector3{1.f, 1.f, 1.f};
        data->LifeTime = JessycaRemoveEffectSeconds;
        data->ParentEntity = fw::EntityHandle<GameEntity>(owner);
        data->ParentTransform = &owner->CachedTransform();
        EffectManager::Instance().AddGameEffect(data);
    }
}

// Only empties the two tables: no effect is removed, no break reaction runs and ShieldRemove is
// not raised.
void ShieldManager::Clear() {
    m_ShieldDataList.clear();
    m_ShieldEffectDict.Clear();
}

} // namespace game
