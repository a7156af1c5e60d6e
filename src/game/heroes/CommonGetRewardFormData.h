#pragma once
// The data of the shared get-reward form: what a grant drew and what it granted, entry i of one
// matching entry i of the other, and the offers the form makes on it. The form keeps the object and
// changes it in place (a doubling or an extra appends to the lists).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/heroes/VOUIItemInfo.h"

namespace game {

class CommonGetRewardFormData {
public:
    // The rewards as granted (an owned hero shown as its fragments).
    std::vector<VOUIItemInfo> RewardList;
    // The entries the form lists (an owned hero still shown as the hero), one cell each.
    std::vector<VOUIItemInfo> OriginUIItemInfos;
    // Per entry, the state a cell reveals when it plays its effect; none: the cells show their entry.
    std::optional<std::vector<VOUIItemInfo>> NewUIItemInfos;
    // Run when the form closes.
    std::function<void()> CallBack;
    // 0 the plain panel; 1 the offer panel with the double button; 2 the one with the extra button.
    int PanelStatu = 0;
    // Extra rewards still available, of ExtraMax.
    int ExtraNum = 0;
    static constexpr int ExtraMax = 5;
    // Makes the extra reward.
    std::function<VOUIItemInfo()> ExtraAction;
    // The reason given to the item store and to the advertisement.
    std::string RewardSource;
};

} // namespace game
