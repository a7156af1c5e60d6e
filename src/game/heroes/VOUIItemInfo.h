#pragma once
// View record of one reward or item as the reward lists show it, and the record a grant works on.
#include <string>

#include "game/heroes/UIItemTypeEnum.h"

namespace game {

class VOUIItemInfo {
public:
    // Item id, or the hero id when Type is Role.
    int ID = 0;
    // The count.
    long long Num = 0;
    UIItemTypeEnum Type = UIItemTypeEnum::OtherItem;
    std::string Icon;
    std::string ItemName;
    std::string ItemDes;
    int StoreHouseSort = 0;
    int Quality = 0;
    // 3 marks a doubled reward, 0 otherwise.
    int PropSituation = 0;
    int RandomBoxId = 0;
    // A hero the player did not own when the reward was shown.
    bool IsNew = false;
    bool IsVip = false;

    VOUIItemInfo() = default;
    VOUIItemInfo(int id, long long num, UIItemTypeEnum type) : ID(id), Num(num), Type(type) {}

    bool IsDouble() const { return PropSituation == 3; }
};

} // namespace game
