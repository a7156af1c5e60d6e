#pragma once
// A skill chip as a backpack cell shows it.
#include <string>
#include <vector>

#include "game/heroes/VOItemInfo.h"

namespace game {

class VOChipInfo {
public:
    int ChipID = 0;
    int RoleID = 0;
    std::string ChipName;
    std::string ChipIcon;
    int ChipPart = 0;
    int ChipStar = 0;
    int ChipLevel = 0;
    int ChipMaxLevel = 0;
    std::vector<std::string> ChipPropertyList;
    std::vector<std::string> ChipSuitInfoList;
    bool IsLock = false;
    bool IsNewGain = false;
    // What taking the chip apart gives back.
    std::vector<VOItemInfo> RecoveryRewardList;

    VOChipInfo() = default;
};

} // namespace game
