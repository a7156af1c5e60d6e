#pragma once
// One purchasable mall product as the mall's forms and the purchase report see it: its row id, its
// kind (5 super pack, 2 first-charge pack, 1 diamond top-up) and the goods it grants.
#include <vector>

#include "game/heroes/VOUIItemInfo.h"

namespace game {

struct VORechargeInfo {
    int Id = 0;
    int Type = 0;
    std::vector<VOUIItemInfo> RewardInfoList;
};

} // namespace game
