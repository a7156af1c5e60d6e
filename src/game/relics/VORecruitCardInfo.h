#pragma once
// One open recruit banner as the recruit forms show it: its row, the ticket one draw costs and the
// dates between which it is open.
#include "framework/time/DateTime.h"
#include "game/heroes/VOItemInfo.h"

namespace game {

class VORecruitCardInfo {
public:
    int Id = 0;
    int RecruitGroup = 0;
    int RecruitLevel = 0;
    // The ticket item, count 1.
    VOItemInfo RecruitCostItem;
    fw::DateTime RecruitStart;
    fw::DateTime RecruitEnd;

    // Copies the banner row of that id (a missing row throws the table's error).
    explicit VORecruitCardInfo(int id);
};

} // namespace game
