#pragma once
// The jumps from an item to where it is obtained, and the details of an item or a reward. A get-way
// code (the second value of an entry of the item table's GetWay column) names one jump; each opens its
// target and answers true, or shows why it cannot and answers false. A jump that opens a page of the
// main menu opens the menu form on that page after its target.
#include <vector>

#include "game/heroes/VOUIItemInfo.h"
#include "game/ui/UIFormId.h"

namespace game {

class VORewardInfo;

class ItemGetWay {
public:
    // The interface source the details of a tapped hero name.
    static constexpr int DetailSource = 2;

    // Codes outside 1..29 do nothing and answer false. After a jump that succeeded, each form of
    // closeForm is closed in order and then the item information form (214); a jump that failed and a
    // call without forms to close close nothing.
    static bool GoToForm(int gotoType, const std::vector<UIFormId>* closeForm = nullptr);

    // The details of an item or a hero as the icons show it: a hero opens the hero cultivation form
    // (208) on that hero alone, any other record the item information form (214) without ways to get
    // it.
    static void ShowItem(const VOUIItemInfo& item);
    // The same for a reward: an item reward shows its item, a hero reward its hero.
    static void ShowReward(const VORewardInfo& reward);
};

} // namespace game
