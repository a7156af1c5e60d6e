/*
 * Fills an item record from its table row and a count. The filling constructors all end in
 * InitData, which copies the row's values and then chooses icon, name and description by the
 * item's kind. Texts are resolved at that moment and stored, so a record does not follow later
 * changes of the localization.
 */
#include "game/heroes/VOItemInfo.h"

#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/DBItemInfo.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

namespace {

// Without a localization component the key itself becomes the text.
std::string Localized(const std::string& key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    return localization != nullptr ? localization->GetString(key) : key;
}

} // namespace

VOItemInfo::VOItemInfo(ItemIdEnum id, int num) : VOItemInfo(static_cast<int>(id), num) {}

VOItemInfo::VOItemInfo(int id, int num) {
    InitData(id, num, false, false);
}

VOItemInfo::VOItemInfo(int id, int num, bool isVip, bool isDouble) {
    // The flags change places here: this constructor takes VIP first, InitData takes doubled
    // first. Both are bool, so the compiler would not notice a swap.
    InitData(id, num, isDouble, isVip);
}

VOItemInfo::VOItemInfo(const DBItemInfo& dbItemInfo) {
    InitData(dbItemInfo.id, dbItemInfo.num, false, false);
}

VOItemInfo::VOItemInfo(const VOUIItemInfo& uiItemInfo) {
    InitData(uiItemInfo.ID, uiItemInfo.Number(), uiItemInfo.IsDouble(), uiItemInfo.IsVip);
}

void VOItemInfo::InitData(int id, int num, bool isDouble, bool isVip) {
    Id = id;
    IsVip = isVip;
    IsDouble = isDouble;
    Num = num;
    // The lookup can throw. Called on a record already filled, InitData would then leave the new
    // id, count and marks beside the old row's values.
    const DRItem& row = DataTableUtility::GetDRItem(id);
    InBackpack = row.Backpackdisplay() != 0;
    ItemType = static_cast<ItemTypeEnum>(row.ItemType());
    StoreHouseSort = row.StoreHouseSort();
    ItemQuality = row.ItemQuality();
    TransformDiamond = row.TransformDiamond();
    TransformStarDust = row.TransformStarDust();
    RandomBoxId = row.RandomBoxId();
    BackpackSort = row.Backpacksort();
    // Fragment ids are the hero id times 10 (plus 1 for the weapon's): the hero id names the icon.
    const std::string idText = std::to_string(id);
    // Integer division drops the last digit, so 10010 and 10011 both give 1001.
    const std::string heroText = std::to_string(id / 10);
    switch (ItemType) {
    case ItemTypeEnum::ROLE_FRAG:
        Icon = DataTableUtility::UiItemUrl("Icon_Prop", "icon_piece_role_" + heroText);
        Name = Localized("text_name_piece_role_" + heroText);
        Desc = Localized("text_des_piece_role_" + heroText);
        break;
    case ItemTypeEnum::WEAPON_FRAG:
        // The weapon fragment's texts are keyed by the fragment itself: the hero id would name the
        // hero's fragment texts' neighbour, not this item.
        Icon = DataTableUtility::UiItemUrl("Icon_Prop", "icon_piece_weapon_" + heroText + "1");
        Name = Localized("text_name_piece_weapon_" + idText);
        Desc = Localized("text_des_piece_weapon_" + idText);
        break;
    default:
        Icon = DataTableUtility::UiItemUrl("Icon_Prop", "icon_item_" + idText);
        Name = Localized("text_name_item_" + idText);
        Desc = Localized("text_des_item_" + idText);
        break;
    }
}

std::shared_ptr<VOItemInfo> VOItemInfo::CopySelf() const {
    auto copy = std::make_shared<VOItemInfo>(*this);
    // Only the copy is cleared. Its count, icon and texts carry over without another table lookup.
    copy->RandomBoxId = 0;
    copy->IsDouble = false;
    copy->IsVip = false;
    return copy;
}

} // namespace game
