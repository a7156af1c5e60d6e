#pragma once
// The hero squad of a battle: its health is the squad's health.
// Shell: healing and the squad's role record; movement, heroes and skills come with the battle.
#include "game/battle/RoleBase.h"

namespace game {

class PlayerSystem : public RoleBase {
public:
    // Heals by `amount`, up to the maximum health; a dead squad is not healed.
    void AddHP(int amount);

    // The squad leader's role id (the record a copy of the main hero is made from).
    int RoleId = 0;
};

} // namespace game
