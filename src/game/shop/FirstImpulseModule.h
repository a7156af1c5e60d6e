#pragma once
// The first-charge pack and the hero packs (recharge type 2), sold for money. The first-charge pack
// (2001) is bought once and claimed over three refresh days, the items of rows 2001, 2002 and 2003 one
// list a day; its purchase and claims live in three settings, not in the mall record.
#include <functional>
#include <memory>

#include "game/heroes/CommonGetRewardFormData.h"
#include "game/shop/PayMallModule.h"
#include "game/shop/VOFirstImpulseInfo.h"

namespace game {

class FirstImpulseModule : public PayMallModule<DBFirstImpulseInfo, VOFirstImpulseInfo> {
public:
    static constexpr int FirstChargeId = 2001;
    static constexpr int FirstChargeDays = 3;
    static constexpr const char* BoughtKey = "FirstAwardBuy";
    static constexpr const char* DayKey = "FirstAwardDay";
    static constexpr const char* TimeKey = "FirstAwardTime";
    static constexpr const char* ClaimReason = "首充礼包奖励";

    // The pack is still on offer: a type-2 row whose count is below its RechargeTimes (no such row: no).
    bool HasFirstGift(int id) const;
    bool IsPopup(int id) const;
    void SetPopupData(int id);

    // The settings of the first-charge pack.
    static bool IsBought();
    static int ClaimedDays();
    // The claim of day nowDay (0 to 2) is open: it is the next one to claim and its moment has come (no
    // moment stored: open).
    static bool CanGetAward(int nowDay);

    // Buys the first-charge pack through the store, reporting "send" (result false) and "return"
    // (result true); a paid answer runs BuyResult(true) and then done(true). Nothing once bought; a
    // failed answer records nothing and calls done(false).
    void BuyGift(std::function<void(bool success)> done = nullptr);
    // After a paid answer: the pack is marked bought and the first day claimed.
    void BuyResult(bool success);
    // Claims the open day: its row's items under ClaimReason, the reward form, the day counted and the
    // next claim set to the next refresh moment. Answers the grant, none when nothing was open.
    std::shared_ptr<CommonGetRewardFormData> GetAward();

    // A restored order. The first-charge pack takes the purchase's own road (see the definition); the
    // hero packs are counted and granted once with their reward form.
    bool RecoverBuy(const DRRechargeLib& row);
    void RecoveryBuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                            const std::string& purName) override;

private:
    std::shared_ptr<CommonGetRewardFormData> Claim(bool showReward);
};

} // namespace game
