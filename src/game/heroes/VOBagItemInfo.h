#pragma once
// One backpack cell: an item under its store category, or a chip (category 3).
#include "game/heroes/VOChipInfo.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class VOBagItemInfo {
public:
    static constexpr int ChipCategory = 3;

    int ItemId = 0;
    // The backpack category: the item's store category, 3 for a chip.
    int ItemType = 0;
    VOUIItemInfo ItemInfo;
    VOChipInfo ChipInfo;

    explicit VOBagItemInfo(const VOUIItemInfo& item)
        : ItemId(item.ID), ItemType(item.StoreHouseSort), ItemInfo(item) {}
    explicit VOBagItemInfo(const VOChipInfo& chip)
        : ItemId(chip.ChipID), ItemType(ChipCategory), ChipInfo(chip) {}
};

} // namespace game
