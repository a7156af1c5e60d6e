/*
 * Keeps a carrier on the main role's position and, at intervals of game time, spawns damaging
 * patches from it. FireCtrl hands each patch a FireData of its own, filled from the carrier's
 * settings, so the two entities share no mutable data. FireMagnet fixes its hit damage once on
 * show and then deals it in pulses until its time has passed. Both reach the player through
 * SkillBattleContext and cope with there being none.
 */
#include "game/skills/bullets/HolyFire.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/core/Num.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/TargetableObjectData.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillBattleContext.h"

namespace game {

namespace {
// The hero-attack coefficient of the skill pool.
constexpr int HeroAttackCoefficient = 3;
} // namespace

FireData::FireData() : damage(20.f), CD(1.f) {}

FireData::FireData(const std::vector<float>& values) : FireData() {
    AssetName = CarrierAsset;
    damage = values.at(0);
    damageCD = values.at(1);
    CD = values.at(2);
    time = values.at(3);
    range = values.at(4);
}

void FireData::SetPath() {
    AssetName = PatchAsset;
}

PlayerSystem* FireCtrl::Player() {
    return SkillBattleContext::Current().GetMainRole();
}

void FireCtrl::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    fireData = EntityDataAs<FireData>(userData);
    if (fireData) fireData->SetPath();
}

void FireCtrl::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    PlayerSystem* squad = Player();
    if (squad == nullptr || !fireData) return;
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(squad->CachedTransform().Position());
    const float now = engine::Time::GameTime();
    // The test is strict and the overshoot is dropped: with CD 1 and lastTime 10, an update at
    // 11.0 lays nothing, one at 11.1 lays a patch and the next is due after 12.1. One update lays
    // at most one patch, however long it was.
    if (now - lastTime <= fireData->CD) return;
    lastTime = now;
    auto patch = std::make_shared<FireData>();
    patch->SetPath();
    patch->damage = fireData->damage;
    patch->damageCD = fireData->damageCD;
    patch->CD = fireData->CD;
    patch->time = fireData->time;
    patch->range = fireData->range;
    patch->Position = transform.Position();
    // The range is also the scale on all three axes, so a range of 3 shows at (3, 3, 3).
    patch->Scale = engine::Vector3(fireData->range, fireData->range, fireData->range);
    EntityExtension::Show<FireMagnet>(EntityShow::ShowPropEntity, patch);
}

PlayerSystem* FireMagnet::Player() {
    return SkillBattleContext::Current().GetMainRole();
}

void FireMagnet::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    fireData = EntityDataAs<FireData>(userData);
    if (PlayerSystem* squad = Player()) {
        RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager();
        const float coefficient = skills != nullptr ? skills->GetSkillBuff(HeroAttackCoefficient) : 1.f;
        const std::shared_ptr<TargetableObjectData>& data = squad->GetObjectData();
        const float attack = data ? static_cast<float>(data->Attack()) : 0.f;
        // The fraction is cut off: attack 25 with coefficient 1.5 gives 37. A squad without data
        // gives 0, while no squad at all leaves da as it was, 1 on a new object.
        da = engine::Num::TruncToInt(attack * coefficient);
    }
    showTime = engine::Time::GameTime();
}

void FireMagnet::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!fireData) return;
    const float now = engine::Time::GameTime();
    if (now - lastDamageTime > fireData->damageCD) {
        lastDamageTime = now;
        // The query's list is shared: a hit may query again (a death, a star skill), so it is copied.
        const std::vector<Enemy*> targets =
            SkillUtility::GetSphereEnemy(CachedTransform(), engine::Vector3(), fireData->range, false);
        PlayerSystem* squad = Player();
        for (Enemy* target : targets) {
            // Each target gets its own DamageInfo, so nothing done to one hit's record reaches the
            // next target.
            auto hit = std::make_shared<DamageInfo>(squad);
            hit->Damage = da;
            target->ApplyDamage(hit);
        }
    }
    // Tested after the damage pulse, so the update that hides the patch can still hurt.
    if (now - showTime > fireData->time) HideSelf();
}

} // namespace game
