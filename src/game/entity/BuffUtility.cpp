/*
 * Maps buff types to visuals and visuals to effect ids, and shows or hides those effects on their
 * owner. AddBuffEffect looks up the id, fills a pooled data object, hands it to the effect manager
 * and plays the matching sound. The entity id it returns is what RemoveBuffEffect needs later to
 * hide the same effect. The class keeps no state, so the caller has to hold on to that id.
 */
#include "game/entity/BuffUtility.h"

#include <utility>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntitySound.h"
#include "game/entity/RoleBase.h"
#include "game/entity/TargetableObject.h"

namespace game {

namespace {

// The visual of each buff type that shows one; every other type shows none.
constexpr std::pair<BuffType, BuffEffectEnum> kTypeEffects[] = {
    {BuffType::冰冻减速, BuffEffectEnum::冰冻减速},
    {BuffType::冰冻, BuffEffectEnum::冰冻},
    {BuffType::眩晕, BuffEffectEnum::眩晕},
    {BuffType::流血, BuffEffectEnum::流血},
    {BuffType::燃烧, BuffEffectEnum::燃烧},
    {BuffType::中毒, BuffEffectEnum::中毒},
    {BuffType::玫瑰印记, BuffEffectEnum::玫瑰印记},
    {BuffType::魅影印记, BuffEffectEnum::魅影印记},
    {BuffType::通用减速, BuffEffectEnum::通用减速},
    {BuffType::嘲讽, BuffEffectEnum::嘲讽},
    {BuffType::麻痹, BuffEffectEnum::麻痹},
    {BuffType::生化标记, BuffEffectEnum::生化标记},
    {BuffType::自燃, BuffEffectEnum::自燃},
    {BuffType::蜘蛛领地属性强化, BuffEffectEnum::蜘蛛领地属性强化},
    {BuffType::卓尔不凡效果, BuffEffectEnum::卓尔不凡},
    {BuffType::移动加速效果, BuffEffectEnum::移动加速},
    {BuffType::战斗达人, BuffEffectEnum::战斗达人},
    {BuffType::光耀新星效果, BuffEffectEnum::光耀新星},
    {BuffType::放轻松效果, BuffEffectEnum::放轻松},
    {BuffType::纳米激素, BuffEffectEnum::纳米激素},
};

// Both ends of the range are meant to be played.
constexpr int FreezeSoundFirst = 20406;
constexpr int FreezeSoundLast = 20407;

} // namespace

// Scans the table and takes the first match, so a type should have one row there.
BuffEffectEnum BuffUtility::GetBuffEffectByBuffType(BuffType type) {
    for (const auto& [buffType, effect] : kTypeEffects)
        if (buffType == type) return effect;
    return BuffEffectEnum::NONE;
}

int BuffUtility::GetEffectIdByBuffEffectType(BuffEffectEnum effect, int storey,
                                             const TargetableObject* owner) {
    (void)owner; // the dust spider's own freeze (40013) comes with the special enemies
    switch (effect) {
    case BuffEffectEnum::流血:
    case BuffEffectEnum::凝滞:
        return 40003;
    case BuffEffectEnum::冰冻:
        return 40001;
    case BuffEffectEnum::玫瑰印记:
        // The stack level is added to a base id: level 2 gives 100207. Each level that can occur
        // therefore needs its own effect under the following id.
        return 100205 + storey;
    case BuffEffectEnum::魅影印记:
        return 40004;
    case BuffEffectEnum::通用减速:
        return 40005;
    case BuffEffectEnum::燃烧:
        return 40006;
    case BuffEffectEnum::眩晕:
        return 40007;
    case BuffEffectEnum::中毒:
        return 40008;
    case BuffEffectEnum::移动加速:
        return 40009;
    case BuffEffectEnum::嘲讽:
        return 40010;
    case BuffEffectEnum::纳米激素:
        return 101903;
    case BuffEffectEnum::战斗达人:
        return 100915;
    case BuffEffectEnum::卓尔不凡:
    case BuffEffectEnum::卓尔不凡2:
        // Also one effect per stack level: level 1 gives 100507. Both visuals share this series.
        return 100506 + storey;
    case BuffEffectEnum::自燃:
        return 300203;
    case BuffEffectEnum::蜘蛛领地属性强化:
        return 40011;
    case BuffEffectEnum::麻痹:
        return 40014;
    default:
        // A visual can be in the type table and still have no effect id, as 放轻松 does;
        // AddBuffEffect then shows nothing.
        return 0;
    }
}

int BuffUtility::AddBuffEffect(BuffEffectEnum effect, int storey, TargetableObject& owner,
                               engine::Transform* parentTransform, const engine::Vector3& offset) {
    (void)offset;
    const int effectId = GetEffectIdByBuffEffectType(effect, storey, &owner);
    // Leaves before a data object is requested from the pool, so a visual without an effect takes
    // nothing from it.
    if (effectId == 0) return 0;
    // For a hero the transform passed in is replaced by that of its angle object; other owners
    // keep the caller's.
    if (auto* hero = dynamic_cast<RoleBase*>(&owner))
        parentTransform = &hero->GetRoleAngleGameObj().GetTransform();
    std::shared_ptr<GameEffectData> data =
        BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
    // The effect is sized with its owner: a shape factor of 1.5 gives a scale of 1.5 on all three
    // axes.
    data->Scale = engine::Vector3{1.f, 1.f, 1.f} * owner.ShapeFactor();
    data->Rotation = GetEffectRotation(effect, owner);
    data->ParentEntity = fw::EntityHandle<GameEntity>(&owner);
    data->ParentTransform = parentTransform;
    // Together with the zero position below, this asks for a placement relative to the parent
    // without any offset.
    data->IsResetPositionAndRotation = true;
    data->ResetPosition = engine::Vector3{};
    // The effect is not meant to run out by itself, so whoever adds it has to call
    // RemoveBuffEffect with the returned id.
    data->LifeTime = EndlessLifeTime;
    // The name carries both ids, so two copies of the same effect can be told apart.
    data->Name = "BuffEffect_" + std::to_string(effectId) + "_" + std::to_string(data->Id());
    EffectManager::Instance().AddGameEffect(data);
    PlaySound(effect);
    return data->Id();
}

engine::Quaternion BuffUtility::GetEffectRotation(BuffEffectEnum effect, const TargetableObject& target) {
    // Only the general slow depends on the target's direction; the others need no access to its
    // transform.
    if (effect != BuffEffectEnum::通用减速) return engine::Quaternion::Identity();
    return engine::Quaternion::Euler(target.CachedTransform().Forward());
}

int BuffUtility::GetSoundIdByBuffEffectType(BuffEffectEnum effect) {
    if (effect != BuffEffectEnum::冰冻) return 0;
    // The upper bound is exclusive, hence the + 1: the result is 20406 or 20407.
    return engine::Random::Range(FreezeSoundFirst, FreezeSoundLast + 1);
}

void BuffUtility::PlaySound(BuffEffectEnum effect) {
    // Keeps the id 0 of silent visuals from reaching the sound player.
    if (effect != BuffEffectEnum::冰冻) return;
    PlayEntityGameSound(GetSoundIdByBuffEffectType(effect));
}

bool BuffUtility::RemoveBuffEffect(int entityId) {
    return EffectManager::Instance().RemoveGameEffect(entityId);
}

std::shared_ptr<BuffDataList> BuffUtility::GetBuffDataList(const std::vector<int>& buffIds,
                                                           TargetableObject* caster) {
    auto list = std::make_shared<BuffDataList>();
    // Ids of 0 or below are skipped, so a list such as 0, 12 yields one request. The returned list
    // may be empty but is not null.
    for (int id : buffIds)
        if (id >= 1) list->push_back(std::make_shared<BuffData>(id, caster, 0.f));
    return list;
}

} // namespace game
