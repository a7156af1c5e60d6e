#pragma once
// What the weapon gallery is opened with: the weapon as it stands and the hero who carries it.
#include "game/heroes/VONewRoleInfo.h"

namespace game {

struct WeaponUpgradeGalleryData {
    VONewWeaponInfo VoNewWeaponInfo;
    int roleId = 0;
};

} // namespace game
