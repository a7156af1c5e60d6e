#pragma once
// The data a hero entity is shown with: which heroes it stands for and how it enters the battle. The
// squad's attributes are the team's taken together (built by the role group with the hero data).
#include "game/entity/TargetableObjectData.h"

namespace game {

class RoleData : public TargetableObjectData {
public:
    RoleData() = default;
    explicit RoleData(int typeId) : TargetableObjectData(typeId) {}

    int RoleIndexInTeam = 0;
    int RoleAttrStrengthLevel = 0;
    int ComposeLevel = 0;
    // 1 and 5 a normal appearance (5 in the mini-gun mode), 2 a revive, 3 a saved hero restored, 6 a
    // hero that does not play.
    int CreateType = 0;
};

} // namespace game
