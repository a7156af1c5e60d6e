#pragma once
// A battle pass or growth fund as its forms show it: the store price of its premium line, whether that
// line is bought, and one record per level in table order.
#include <string>
#include <vector>

#include "game/heroes/VOUIItemInfo.h"

namespace game {

// One level of a ladder.
class VOBattlePassRewardInfo {
public:
    int Id = 0;
    // The level's state (locked, unlocked, free line taken, both taken).
    int Statu = 0;
    // The name of the chapter stage whose win unlocks the level.
    std::string Stage;
    // The free and the premium line as item cells; an empty line has none.
    std::vector<VOUIItemInfo> NormalReward;
    std::vector<VOUIItemInfo> VipReward;
};

class VOBattlePassInfo {
public:
    std::string Price;
    bool BuyVip = false;
    std::vector<VOBattlePassRewardInfo> Reward;
};

} // namespace game
