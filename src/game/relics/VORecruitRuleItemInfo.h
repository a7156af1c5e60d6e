#pragma once
// One line of the recruit odds: the chance, in percent, that a draw yields an item of this kind.
#include "game/heroes/ItemIdEnum.h"

namespace game {

class VORecruitRuleItemInfo {
public:
    ItemTypeEnum ItemType = ItemTypeEnum::None;
    float Percent = 0.f;

    VORecruitRuleItemInfo(ItemTypeEnum itemType, float percent) : ItemType(itemType), Percent(percent) {}
};

} // namespace game
