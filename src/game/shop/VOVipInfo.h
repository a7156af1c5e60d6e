#pragma once
// One VIP level as the player sees it: the progress towards it, its daily package, its privilege gift
// and price, its privilege texts, and a preview of every level for the level bar.
#include <map>
#include <string>
#include <vector>

#include "game/heroes/VOUIItemInfo.h"

namespace game {

class DBVipInfo;
class DRVip;
class DRVipPrivilegeLib;

// One level of the level bar.
struct VOPreviewInfo {
    int id = 0;
    int grade = 0;
    // The gift of the level the record was built for can still be bought.
    bool showRed = false;
    // This level brings the no-advertisement privilege of normal chapters (never for a level below the
    // player's).
    bool isShowAdFreeIcon = false;
    // The hero the level's gift holds, 0 for none.
    int RoleIconId = 0;
};

// One privilege text of a level.
struct VOPrevilegeInfo {
    static constexpr int Preview = 0;
    static constexpr int New = 1;
    static constexpr int Raised = 2;
    static constexpr int Carried = 3;

    int showType = Carried;
    std::string desc;
    float val = 0.f;
    // Shown with the no-advertisement icon.
    bool icon = false;
};

class VOVipInfo {
public:
    // Shown level against the player's.
    static constexpr int Below = 0;
    static constexpr int Current = 1;
    static constexpr int Above = 2;

    // The record of the row with the id against the player's record. Reads the daily-package, privilege
    // and recharge rows; a gift product without its row throws the table's lookup error.
    VOVipInfo(int id, const DRVip& row, const DBVipInfo& record);

    // One preview per VIP row, by grade.
    std::map<int, VOPreviewInfo> AllVipPreviewInfo;
    int VipId = 0;
    int Grade = 0;
    int GradeExp = 0;
    int PlayerGrade = 0;
    int PlayerExp = 0;
    int GradeStatus = Below;
    bool CanBuyPrevilegeGift = false;
    // Diamonds for the gift.
    int Price = 0;
    int OriginPrice = 0;
    std::vector<VOPrevilegeInfo> PrivilegeList;
    std::vector<VOUIItemInfo> DaliyReward;
    std::vector<VOUIItemInfo> PrivilegeReward;
    int PrevilegeGiftId = 0;

    // The preview of a grade; a grade without a row throws std::out_of_range.
    const VOPreviewInfo& GetPreviewInfo(int index) const { return AllVipPreviewInfo.at(index); }

    // A privilege's text: "text_vip_{type}" with its number (value / 10 when it is in thousandths, and
    // for type 18 after the item's name), the number coloured when coloured is set; the no-advertisement
    // privileges read "text_vip_{type}_1".
    static std::string PrivilegeText(const DRVipPrivilegeLib& privilege, bool coloured);
    // The number a privilege shows: value / 10 for one in thousandths and for type 18, else the value.
    static float ShownNumber(const DRVipPrivilegeLib& privilege, float value);
    static bool IsNoAdsType(int privilegeType);
};

} // namespace game
