/*
 * Collects what the select-box pop-up shows for one box: frame and icon addresses, held count,
 * localized name and filtered choices, each choice starting with SelectNum 0.
 */
#include "game/heroes/VOSelectBoxPopupInfo.h"

#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/RewardUtility.h"

namespace game {

VOSelectBoxPopupInfo::VOSelectBoxPopupInfo(int boxId) : BoxId(boxId) {
    // Looked up first because both the frame and the choices come from this row; quality 4 gives
    // "bg_prop_4".
    const DRItem& row = DataTableUtility::GetDRItem(boxId);
    BoxLevel = DataTableUtility::UiItemUrl("Icon_Common", "bg_prop_" + std::to_string(row.ItemQuality()));
    BoxNum = ItemManager::Instance().GetItemNum(boxId);
    BoxIcon = DataTableUtility::UiItemUrl("Icon_Prop", "icon_item_" + std::to_string(boxId));
    const std::string nameKey = "text_name_item_" + std::to_string(boxId);
    fw::LocalizationComponent* localization = GameEntry::Localization();
    // Without a localization component the raw key serves as the name.
    BoxName = localization != nullptr ? localization->GetString(nameKey) : nameKey;
    for (VOItemInfo& reward : RewardUtility::FilterFragLib(row.Optionalrewards()))
        AllReward.emplace_back(std::move(reward));
}

} // namespace game
