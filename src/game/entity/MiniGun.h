#pragma once
// The turret of the mini-gun mode and the guarded car of the story mode: targetable objects of the
// "Player" and "Drop" groups. Their hits, aiming, fire and durability come with their battle modes.
#include "game/entity/TargetableObject.h"

namespace game {

class MiniGunData : public TargetableObjectData {
public:
    MiniGunData() = default;
    explicit MiniGunData(int typeId) : TargetableObjectData(typeId) {}
};

class MiniGun : public TargetableObject {};

class BattleStoryGuardCarEntityData : public TargetableObjectData {
public:
    BattleStoryGuardCarEntityData() = default;
    explicit BattleStoryGuardCarEntityData(int typeId) : TargetableObjectData(typeId) {}
};

class BattleStoryGuardCarEntity : public TargetableObject {};

} // namespace game
