#pragma once
// The data of the shared get-reward form: what a grant drew and what it granted, entry i of one
// matching entry i of the other, and the offers the form makes on it. The form keeps the object and
// changes it in place (a doubling or an extra appends to the lists).
#include <functional>
#include <string>
#include <vector>

#include "game/heroes/VOUIItemInfo.h"

namespace game {

class CommonGetRewardFormData {
public:
    // The rewards as drawn, one cell each (an owned hero still shown as the hero, boxes opened).
    std::vector<VOUIItemInfo> OriginUIItemInfos;
    // The rewards as granted, entry for entry (an owned hero as its fragments); the state a cell
    // reveals when it plays its effect.
    std::vector<VOUIItemInfo> NewUIItemInfos;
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
