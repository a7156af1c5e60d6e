/*
 * Fills item and hero cells either from separate values or from another cell. Both ways raise a
 * hero's quality, so the value depends on how many times the cell was rebuilt, while other types
 * keep theirs.
 */
#include "game/heroes/VOUIItemInfo.h"

#include <utility>

#include "game/heroes/NewRoleManager.h"

namespace game {

namespace {

// A hero cell's quality sits 2 above its star.
constexpr int RoleQualityRaise = 2;

} // namespace

// The type is tested before the hero manager is asked, so an item id is never looked up as a hero
// id.
VOUIItemInfo::VOUIItemInfo(int id, std::string icon, UIItemTypeEnum type, int storeHouseSort,
                           std::string itemName, std::string itemDes, int number, int quality, bool isDouble,
                           int randomBoxId, bool isVip)
    : ID(id), Icon(std::move(icon)), Type(type), StoreHouseSort(storeHouseSort),
      ItemName(std::move(itemName)), ItemDes(std::move(itemDes)), ShowNumber(number),
      Quality(type == UIItemTypeEnum::Role ? quality + RoleQualityRaise : quality),
      PropSituation(isDouble ? DoubledSituation : 0), RandomBoxId(randomBoxId),
      IsNew(type == UIItemTypeEnum::Role && !NewRoleManager::Instance().IsRoleUnLock(id)), IsVip(isVip),
      m_Number(number) {}

VOUIItemInfo VOUIItemInfo::CopyOf(const VOUIItemInfo& source) {
    VOUIItemInfo copy;
    copy.ID = source.ID;
    copy.Type = source.Type;
    copy.StoreHouseSort = source.StoreHouseSort;
    // Sets both counts from the source's real count: a source holding 10 but showing 5 gives a
    // copy showing 10.
    copy.SetNumber(source.Number());
    copy.PropSituation = source.PropSituation;
    copy.Icon = source.Icon;
    copy.ItemName = source.ItemName;
    copy.ItemDes = source.ItemDes;
    copy.RandomBoxId = source.RandomBoxId;
    copy.IsNew = source.IsNew;
    // A hero of star 3 has quality 5 from the field constructor, 7 after one CopyOf and 9 after
    // two.
    copy.Quality = source.Type == UIItemTypeEnum::Role ? source.Quality + RoleQualityRaise : source.Quality;
    return copy;
}

} // namespace game
