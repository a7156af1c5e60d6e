#pragma once
// Fixed battle constants: the largest hero squad and the battle camera's yaw per placement.
#include <map>

#include "game/data/CameraPosType.h"

namespace game {

class BattleConfigInfo {
public:
    BattleConfigInfo();

    // The yaw offset in degrees of a placement. A placement without an offset throws std::out_of_range.
    int GetYAngleOffset(CameraPosType cameraPosType) const;

    int MaxBattleRoleCount = 0;
    std::map<CameraPosType, int> m_CameraYAngleOffsetDict;
};

} // namespace game
