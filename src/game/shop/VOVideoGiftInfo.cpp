/*
 * Combines the base view with the module's cool-down and count, then works out the allowance by
 * store type. The single-argument Init only passes on the row's own store type.
 */
#include "game/shop/VOVideoGiftInfo.h"

#include "game/campaign/ChapterManager.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/shop/MallManager.h"
#include "game/shop/VipManager.h"

namespace game {

namespace {

constexpr int NormalDifficulty = 1;
constexpr int AdsCountPrivilege = 12;

} // namespace

int VOVideoGiftInfo::RewardNum() const {
    int sum = 0;
    for (const VOUIItemInfo& reward : RewardInfoList)
        sum += reward.Number();
    return sum;
}

void VOVideoGiftInfo::Init(const DRRechargeLib& row) {
    Init(row, row.Storetype());
}

void VOVideoGiftInfo::Init(const DRRechargeLib& row, int Storetype) {
    // The one-argument base Init is called on purpose: the two-argument one would keep every entry
    // instead of the one for the player's level.
    VOMallBaseInfo::Init(row);
    CDTiem = MallManager::VideoGift().GetCDTime(Id);
    PurchasedTimes = MallManager::VideoGift().GetCommodityBuyTimes(Id);
    int allowance = 0;
    if (Storetype == DiamondStoretype) {
        const int stageId = ChapterManager::Instance().GetPassHighestStageId(NormalDifficulty);
        allowance = DataTableUtility::GetDRChapterStage(stageId).StoreAdsDiamondCount();
    } else {
        allowance = VipManager::Instance().VipBonus_Count(row.RechargeTimes(), AdsCountPrivilege);
    }
    // Can fall below 0 when the allowance is smaller than the count, which still reads as sold
    // out.
    Surplus = allowance - PurchasedTimes;
}

} // namespace game
