#pragma once
// The turret of the mini-gun mode and the guarded car of the story mode: targetable objects of the
// "Player" and "Drop" groups. The turret's aiming and fire come with its battle mode; the car is in
// BattleStoryGuardCarEntity.h.
#include "game/entity/BattleStoryGuardCarEntity.h"
#include "game/entity/TargetableObject.h"

namespace game {

class MiniGunData : public TargetableObjectData {
public:
    MiniGunData() = default;
    explicit MiniGunData(int typeId) : TargetableObjectData(typeId) {}
};

class MiniGun : public TargetableObject {};

} // namespace game
