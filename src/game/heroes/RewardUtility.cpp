#include "game/heroes/RewardUtility.h"

#include <stdexcept>

#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"

namespace game {

namespace {

std::string Localized(const std::string& key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    return localization != nullptr ? localization->GetString(key) : key;
}

UIItemTypeEnum UITypeOf(int itemType) {
    switch (static_cast<ItemTypeEnum>(itemType)) {
    case ItemTypeEnum::ROLE_FRAG:
        return UIItemTypeEnum::RoleDebris;
    case ItemTypeEnum::WEAPON_FRAG:
        return UIItemTypeEnum::WeaponDebris;
    case ItemTypeEnum::RewardBox:
        return UIItemTypeEnum::RewardBox;
    case ItemTypeEnum::SelcetBox:
        return UIItemTypeEnum::SelectBox;
    case ItemTypeEnum::CHIP:
        return UIItemTypeEnum::Chip;
    case ItemTypeEnum::CHIP_DEBRIS:
        return UIItemTypeEnum::ChipDebris;
    default:
        return UIItemTypeEnum::OtherItem;
    }
}

} // namespace

VOUIItemInfo RewardUtility::ItemToUIItem(int itemId, long long num, bool isDouble, bool isVip) {
    const DRItem& row = DataTableUtility::GetDRItem(itemId);
    VOUIItemInfo info(itemId, num, UITypeOf(row.ItemType()));
    info.Icon = DataTableUtility::UiItemUrl("Icon_Prop", "icon_item_" + std::to_string(itemId));
    info.ItemName = Localized("text_name_item_" + std::to_string(itemId));
    info.ItemDes = Localized("text_des_item_" + std::to_string(itemId));
    info.StoreHouseSort = row.StoreHouseSort();
    info.Quality = row.ItemQuality();
    info.PropSituation = isDouble ? 3 : 0;
    info.RandomBoxId = row.RandomBoxId();
    info.IsVip = isVip;
    return info;
}

VOUIItemInfo RewardUtility::RoleToUIItem(int roleId) {
    const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(roleId);
    VOUIItemInfo info(roleId, 1, UIItemTypeEnum::Role);
    info.Icon = DataTableUtility::UiItemUrl("Icon_Role", "icon_role_" + std::to_string(roleId) + "1");
    info.ItemName = Localized("text_name_role_" + std::to_string(roleId));
    info.ItemDes = "暂无角色描述！TODO";
    info.Quality = (row.RoleStar().empty() ? 1 : row.RoleStar()[0]) + 2;
    info.IsNew = !NewRoleManager::Instance().IsRoleUnlock(roleId);
    return info;
}

VOUIItemInfo RewardUtility::Conversion(const VOUIItemInfo& item, const std::string& reason) {
    int itemId = item.ID;
    long long num = item.Num;
    bool isDouble = item.IsDouble();
    bool isVip = item.IsVip;
    if (item.Type == UIItemTypeEnum::Role) {
        NewRoleManager& roles = NewRoleManager::Instance();
        if (!roles.IsRoleUnlock(item.ID)) {
            roles.RewardRoleUnlock(item.ID, reason);
            return item;
        }
        // A copy of an owned hero arrives as its fragments.
        const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(item.ID);
        itemId = row.RoleFragment();
        num = row.RoleTransformPiece();
        isDouble = false;
        isVip = false;
    }
    const int grantedId = ItemManager::Instance().GetTransformItemId(itemId, num);
    if (grantedId != itemId) {
        // A converted gain carries no doubled or VIP mark.
        isDouble = false;
        isVip = false;
    }
    return ItemToUIItem(grantedId, num, isDouble, isVip);
}

std::shared_ptr<CommonGetRewardFormData>
RewardUtility::RewardConversion(const std::vector<VOUIItemInfo>& items, const std::string& reason) {
    auto data = std::make_shared<CommonGetRewardFormData>();
    // Boxes with a random-box id are opened by the advertisement-reward draw; until that exists they
    // are shown as they are and not stored. A box without an id is a table error.
    for (const VOUIItemInfo& item : items) {
        if (item.Type == UIItemTypeEnum::RewardBox && item.RandomBoxId == 0) {
            throw std::runtime_error(
                fw::Text::Format("道具:{0}类型为随机宝箱，但是配置表中没有配置对应的随机宝箱ID!", item.ID));
        }
    }
    data->OriginUIItemInfos = items;
    for (const VOUIItemInfo& item : data->OriginUIItemInfos)
        data->RewardList.push_back(Conversion(item, reason));
    for (const VOUIItemInfo& granted : data->RewardList) {
        if (granted.Type == UIItemTypeEnum::Role || granted.Type == UIItemTypeEnum::Chip ||
            granted.Type == UIItemTypeEnum::RewardBox)
            continue;
        ItemManager::Instance().AddItem(granted.ID, granted.Num, reason);
    }
    return data;
}

std::shared_ptr<CommonGetRewardFormData>
RewardUtility::ReceiveReward(const std::vector<std::vector<int>>& rewards, const std::string& reason,
                             bool isDouble, int vipPrivilegeType, bool isVideo) {
    std::vector<VOUIItemInfo> list;
    auto addItems = [&](bool doubled) {
        for (const std::vector<int>& entry : rewards) {
            if (entry.size() == 2)
                list.push_back(ItemToUIItem(entry[0], entry[1], doubled, false));
            else if (entry.size() == 3 && entry[0] == 1)
                list.push_back(ItemToUIItem(entry[1], entry[2], doubled, false));
            else if (!doubled && entry.size() == 3 && entry[0] == 2)
                list.push_back(RoleToUIItem(entry[1]));
        }
    };
    // The doubled copies come first, so the form lists them before the plain ones.
    if (isDouble) addItems(true);
    addItems(false);
    if (vipPrivilegeType != 0 && !isVideo) {
        fw::Log::Warning("VIP奖励加成（类型{0}）暂未开放，奖励按原样发放。", vipPrivilegeType);
    }
    return RewardConversion(list, reason);
}

std::shared_ptr<CommonGetRewardFormData> RewardUtility::ReceiveReward(const VOUIItemInfo& item,
                                                                      const std::string& reason) {
    if (item.Type == UIItemTypeEnum::RewardBox && item.RandomBoxId != 0 && item.Num < 1)
        throw std::runtime_error("宝箱道具奖励解析错误");
    return RewardConversion({item}, reason);
}

VOUIItemInfo RewardUtility::VORewardInfoToVOUIItemInfo(const VORewardInfo& reward) {
    if (reward.RewardType == VORewardInfo::ItemReward && reward.ItemInfo)
        return ItemToUIItem(reward.ItemInfo->ID, reward.ItemInfo->Num, reward.ItemInfo->IsDouble,
                            reward.ItemInfo->IsVip);
    if (reward.RewardType == VORewardInfo::RoleReward && reward.RoleInfo)
        return RoleToUIItem(reward.RoleInfo->RoleId);
    return VOUIItemInfo();
}

} // namespace game
