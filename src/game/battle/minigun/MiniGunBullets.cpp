/*
 * Turns one shot of the turret into a pooled bullet record filled from the turret's constants and
 * the caller's position, yaw and damage, then hands it to the shared bullet display.
 */
#include "game/battle/minigun/MiniGunBullets.h"

#include "game/core/Constant.h"
#include "game/data/DRGameEffect.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/skills/bullets/BulletBase.h"

namespace game {

void MiniGunBullets::ShowMiniGunBullet(const MiniGun& gun, const engine::Vector3& position, float yaw,
                                       const std::shared_ptr<DamageInfo>& damage) {
    (void)gun;
    // The record comes from a pool, so the values this bullet depends on are written here on each
    // shot.
    auto data = BattleEntityDataPoolManager::Instance().GetData<BulletNormalData>(MiniGun::BulletId);
    data->AssetName = DataTableUtility::GetDRGameEffect(MiniGun::BulletId).AssetName();
    data->Position = position;
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    data->LifeTime = MiniGun::BulletLifeTime;
    data->Speed = MiniGun::BulletSpeed;
    data->Angle = yaw;
    data->Damage = damage;
    data->HitEffectId = MiniGun::BulletHitEffectId;
    data->PenetrateNumber = 1;
    data->TargetMask = Constant::Layer::MonsterLayerMask();
    ++m_Shown;
    // Ownership leaves with the move; data must not be used after this call.
    ShowBulletEntity(std::move(data));
}

} // namespace game
