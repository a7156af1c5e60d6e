/*
 * Builds a weapon's data from its weapon info, checking the index before the asset id is read, so
 * a negative or too large one sets no AssetName.
 */
#include "game/entity/WeaponBase.h"

namespace game {

WeaponData::WeaponData(const VONewWeaponInfo& weaponInfo, int roleId, int weaponIndex)
    : SceneEntityData(weaponInfo.WeaponId), WeaponId(weaponInfo.WeaponId),
      ClassName("GameMain.Weapon" + std::to_string(roleId) + std::to_string(weaponIndex)),
      VOWeaponInfo(weaponInfo) {
    const auto index = static_cast<size_t>(weaponIndex);
    if (weaponIndex >= 0 && index < weaponInfo.WeaponAssetId.size())
        AssetName = "Weapon/Weapon" + std::to_string(weaponInfo.WeaponAssetId[index]);
}

} // namespace game
