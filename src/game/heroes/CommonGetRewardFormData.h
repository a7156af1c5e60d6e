#pragma once
// The data of the shared get-reward form: what a grant drew and what it granted, entry i of one
// matching entry i of the other.
#include <vector>

#include "game/heroes/VOUIItemInfo.h"

namespace game {

class CommonGetRewardFormData {
public:
    // The rewards as granted (an owned hero shown as its fragments): what the form lists.
    std::vector<VOUIItemInfo> RewardList;
    // The same rewards as drawn (an owned hero still shown as the hero).
    std::vector<VOUIItemInfo> OriginUIItemInfos;
};

} // namespace game
