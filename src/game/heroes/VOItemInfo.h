#pragma once
// An item and a count as the item store and every reward list carry them, completed from the item
// table: kind, quality, sort orders, conversion values, icon, name and description, and the marks of a
// doubled or VIP share of a reward.
#include <memory>
#include <string>

#include "game/heroes/ItemIdEnum.h"

namespace game {

class DBItemInfo;
class VOUIItemInfo;

class VOItemInfo {
public:
    int Id = 0;
    ItemTypeEnum ItemType = ItemTypeEnum::None;
    int StoreHouseSort = 0;
    int ItemQuality = 0;
    int Num = 0;
    std::string Icon;
    std::string Name;
    std::string Desc;
    // Star dust per piece when fragments of a hero at its star limit are converted.
    int TransformStarDust = 0;
    // Diamond value per piece.
    float TransformDiamond = 0.f;
    // The random box a box item opens into.
    int RandomBoxId = 0;
    // The backpack lists the item.
    bool InBackpack = false;
    int BackpackSort = 0;
    // The doubled share of a reward.
    bool IsDouble = false;
    // The VIP bonus share of a reward.
    bool IsVip = false;

    // An empty record, every member at its default.
    VOItemInfo() = default;
    // The filling constructors read the item row of the id; a missing row throws the item table's
    // lookup error.
    VOItemInfo(ItemIdEnum id, int num);
    VOItemInfo(int id, int num);
    VOItemInfo(int id, int num, bool isVip, bool isDouble);
    explicit VOItemInfo(const DBItemInfo& dbItemInfo);
    // From a reward cell: doubled when its PropSituation is 3, VIP when it is.
    explicit VOItemInfo(const VOUIItemInfo& uiItemInfo);

    // The one filling step behind the constructors.
    void InitData(int id, int num, bool isDouble, bool isVip);
    // A copy without the reward marks: not doubled, not VIP, and no random box.
    std::shared_ptr<VOItemInfo> CopySelf() const;
};

} // namespace game
