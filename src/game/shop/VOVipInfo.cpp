/*
 * Builds the page of one VIP level from its table row and the player's record. The constructor
 * does the work in order: the level's standing against the player, the daily pack, the gift pack,
 * a preview of every level, and last the privilege lines. The gift step comes before the previews
 * because they copy its result. The helpers above it turn missing table rows into null, 0 or
 * false, so gaps in the privilege tables drop a line instead of stopping the build.
 */
#include "game/shop/VOVipInfo.h"

#include <algorithm>
#include <optional>

#include "framework/text/Text.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/DBVipInfo.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/VipPrevilegeEnum.h"
#include "game/ui/LocalizedText.h"

namespace game {

namespace {

constexpr const char* NumberColour = "[color=#95e488]{0}[/color]";
// Numerictype 1: the value is in thousandths of the base amount.
constexpr int ThousandthsType = 1;
constexpr int HeroRewardKind = 2;

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

const DRVipPrivilegeLib* PrivilegeRow(int id) {
    const DRVipPrivilegeLib* row = nullptr;
    return DataTableUtility::TryGetVipPrevilegeById(id, row) ? row : nullptr;
}

// The hero a gift product holds first, 0 for none.
int GiftHero(int giftId) {
    if (giftId < 1) return 0;
    // The entries are searched in order, so [[1, 5, 10], [2, 7, 1]] gives hero 7.
    for (const std::vector<int>& entry : DataTableUtility::GetDRRechargeLib(giftId).RechargeItem())
        if (entry.size() >= 2 && entry[0] == HeroRewardKind) return entry[1];
    return 0;
}

// A gift absent from the record's dictionary was not bought yet and counts as 0.
int VipBoughtTimes(const DBVipInfo& record, int giftId) {
    const int* bought = record.PurchasedDic.Find(giftId);
    return bought != nullptr ? *bought : 0;
}

bool BringsNormalNoAds(const DRVip& row) {
    for (int id : row.VIPprivilege()) {
        const DRVipPrivilegeLib* privilege = PrivilegeRow(id);
        // The privilege must also be among the level's new features, so a level that merely
        // carries it on from a lower one does not count.
        if (privilege != nullptr &&
            privilege->PrivilegeType() == static_cast<int>(VipPrevilegeEnum::normalNoAds) &&
            Contains(row.Newfeatures(), id))
            return true;
    }
    return false;
}

} // namespace

bool VOVipInfo::IsNoAdsType(int privilegeType) {
    return privilegeType == static_cast<int>(VipPrevilegeEnum::normalNoAds) ||
           privilegeType == static_cast<int>(VipPrevilegeEnum::difficultNoAds);
}

float VOVipInfo::ShownNumber(const DRVipPrivilegeLib& privilege, float value) {
    // Both cases divide by 10: 150 thousandths are shown as 15, the figure in percent, and a
    // receiveReward value of 25 is shown as 2.5.
    const bool tenths = privilege.PrivilegeType() == static_cast<int>(VipPrevilegeEnum::receiveReward) ||
                        privilege.Numerictype() == ThousandthsType;
    return tenths ? value / 10.f : value;
}

std::string VOVipInfo::PrivilegeText(const DRVipPrivilegeLib& privilege, bool coloured) {
    const int type = privilege.PrivilegeType();
    // The ad-free privileges have their own text without a number, so they return before any value
    // is formatted.
    if (IsNoAdsType(type)) return LocalizedText(fw::Text::Format("text_vip_{0}_1", type));
    const float shown = ShownNumber(privilege, privilege.Numericalvalue());
    const std::string number =
        coloured ? fw::Text::Format(NumberColour, shown) : fw::Text::Format("{0}", shown);
    const std::string key = fw::Text::Format("text_vip_{0}", type);
    // This text takes two arguments, the item's name and then the number; the item id is the
    // second value of RewardType, or 0 when the list is shorter.
    if (type == static_cast<int>(VipPrevilegeEnum::receiveReward)) {
        const std::vector<int>& target = privilege.RewardType();
        const int item = target.size() >= 2 ? target[1] : 0;
        return LocalizedText(key, LocalizedText(fw::Text::Format("text_name_item_{0}", item)), number);
    }
    return LocalizedText(key, number);
}

VOVipInfo::VOVipInfo(int id, const DRVip& row, const DBVipInfo& record)
    : VipId(id), Grade(row.VIPgrade()), GradeExp(row.Levelupexperience()),
      PlayerGrade(record.CurrentVipGrade), PlayerExp(record.CurrentVipExp) {
    // For a player of grade 3, level 3 is Current, level 5 Above and level 2 Below.
    GradeStatus = Grade == PlayerGrade ? Current : (Grade > PlayerGrade ? Above : Below);

    const DRVipDaliy* daily = nullptr;
    if (DataTableUtility::TryGetVipDaliyById(row.Dailypack(), daily) && daily != nullptr)
        DaliyReward =
            RewardUtility::VOItemInfoToVOUIItemInfo(RewardUtility::ParseItemInfo(daily->VIPpackage()));

    // Grade 0 skips the gift lookup, so the gift fields set in this block keep their initial
    // values.
    if (Grade > 0) {
        const DRRechargeLib& gift = DataTableUtility::GetDRRechargeLib(row.VIPgiftbag());
        std::vector<VORewardInfo> rewards;
        for (std::optional<VORewardInfo>& reward : RewardUtility::ParseRewardInfo(gift.RechargeItem()))
            if (reward) rewards.push_back(std::move(*reward));
        PrivilegeReward = RewardUtility::VORewardInfoListToVOUIItemInfoList(rewards);
        const std::vector<float>& price = gift.RechargePrice();
        Price = price.size() > 2 ? static_cast<int>(price[2]) : 0;
        OriginPrice = gift.Originalprice();
        // A gift limited to 1 purchase can be bought at 1 - 0 = 1 and no longer at 1 - 1 = 0.
        CanBuyPrevilegeGift = gift.RechargeTimes() - VipBoughtTimes(record, gift.Id()) > 0;
    }

    for (const DRVip* level : DataTableUtility::GetAllVip()) {
        VOPreviewInfo preview;
        preview.id = level->Id();
        preview.grade = level->VIPgrade();
        preview.showRed = CanBuyPrevilegeGift;
        // Levels below the player's grade never show the icon; the player's own level still can.
        preview.isShowAdFreeIcon = level->VIPgrade() >= PlayerGrade && BringsNormalNoAds(*level);
        preview.RoleIconId = GiftHero(level->VIPgiftbag());
        // Keyed by grade, not by row id, so a second row of the same grade would replace the
        // first.
        AllVipPreviewInfo[preview.grade] = preview;
    }

    for (int privilegeId : row.VIPprivilege()) {
        const DRVipPrivilegeLib* privilege = PrivilegeRow(privilegeId);
        if (privilege == nullptr) continue;
        VOPrevilegeInfo text;
        // Raised is tested first, so a privilege listed in both feature columns is shown as
        // raised.
        text.showType = Contains(row.Upfeatures(), privilegeId)    ? VOPrevilegeInfo::Raised
                        : Contains(row.Newfeatures(), privilegeId) ? VOPrevilegeInfo::New
                                                                   : VOPrevilegeInfo::Carried;
        text.val = privilege->Numericalvalue();
        text.desc = PrivilegeText(*privilege, true);
        text.icon = IsNoAdsType(privilege->PrivilegeType());
        PrivilegeList.push_back(std::move(text));
    }
    PrevilegeGiftId = row.VIPgiftbag();
    // 0 means the level has no preview. The line is built without PrivilegeText: it uses the plain
    // key and passes no number, though val still holds the value.
    if (row.Previewfunction() != 0) {
        if (const DRVipPrivilegeLib* privilege = PrivilegeRow(row.Previewfunction())) {
            VOPrevilegeInfo text;
            text.showType = VOPrevilegeInfo::Preview;
            text.val = privilege->Numericalvalue();
            text.icon = IsNoAdsType(privilege->PrivilegeType());
            text.desc = LocalizedText(fw::Text::Format("text_vip_{0}", privilege->PrivilegeType()));
            PrivilegeList.push_back(std::move(text));
        }
    }
    // Groups the lines by showType; being stable, the sort keeps the row's order inside each
    // group.
    std::stable_sort(
        PrivilegeList.begin(), PrivilegeList.end(),
        [](const VOPrevilegeInfo& a, const VOPrevilegeInfo& b) { return a.showType < b.showType; });
}

} // namespace game
