/*
 * Sells the first-charge pack and hands out its daily rewards, and tells whether a pack of the
 * same recharge type is still on offer. A paid answer in BuyGift and a restored order in
 * RecoverBuy both mark the pack bought in the settings and end in Claim, which grants one day's
 * row and moves the day count and the next claim moment on. That progress lives in the settings,
 * while the pop-up flags sit in the module's record, so the two are saved by separate calls.
 */
#include "game/shop/FirstImpulseModule.h"

#include <optional>

#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallManager.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

namespace {

constexpr int FirstChargeType = 2;

const DRRechargeLib* FirstChargeRow(int id) {
    for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(FirstChargeType))
        if (row->Id() == id) return row;
    return nullptr;
}

} // namespace

// A count equal to RechargeTimes closes the offer: with RechargeTimes 1, a count of 0 answers yes
// and a count of 1 no. An id outside type 2 finds no row and reads as not on offer.
bool FirstImpulseModule::HasFirstGift(int id) const {
    const DRRechargeLib* row = FirstChargeRow(id);
    return row != nullptr && GetCommodityBuyTimes(id) < row->RechargeTimes();
}

bool FirstImpulseModule::IsPopup(int id) const {
    if (!DBData()) return false;
    const bool* shown = DBData()->Popup.Find(id);
    return shown != nullptr && *shown;
}

void FirstImpulseModule::SetPopupData(int id) {
    if (!DBData()) return;
    DBData()->Popup[id] = true;
    SaveData();
}

bool FirstImpulseModule::IsBought() {
    const fw::SettingComponent* settings = GameEntry::Setting();
    return settings != nullptr && settings->GetBool(BoughtKey, false);
}

int FirstImpulseModule::ClaimedDays() {
    const fw::SettingComponent* settings = GameEntry::Setting();
    return settings != nullptr ? settings->GetInt(DayKey, 0) : 0;
}

// Only the next unclaimed day can pass: with one day claimed, nowDay 1 may be open while 0 and 2
// are refused. The upper limit of days is tested by Claim.
bool FirstImpulseModule::CanGetAward(int nowDay) {
    const fw::SettingComponent* settings = GameEntry::Setting();
    if (settings == nullptr || nowDay != ClaimedDays()) return false;
    const fw::DateTime now = GameClock::Now();
    if (!settings->Has(TimeKey)) return true;
    const std::optional<fw::DateTime> due = fw::DateTime::ParseInvariant(settings->GetString(TimeKey));
    // An unreadable moment keeps the claim closed, unlike a missing one, which opens it.
    if (!due) {
        fw::Log::Error("FirstImpulseModule: 设置{0}的时间无法读取：{1}", TimeKey,
                       settings->GetString(TimeKey));
        return false;
    }
    return now >= *due;
}

void FirstImpulseModule::BuyGift(std::function<void(bool success)> done) {
    if (IsBought()) return;
    const std::string id = std::to_string(FirstChargeId);
    const std::string price = MallPurchaseRoad::GetGoodsPrice(FirstChargeId);
    MallPurchaseRoad::GoodsPurchase(true, id, id, "0", "首充礼包", price, false);
    // BuyResult runs before done, so done already finds the pack marked bought. The callback keeps
    // this, so the module must still exist when the payment answers.
    MallPurchaseRoad::Pay(id, [this, id, price, done](bool success, const std::string&) {
        if (success) {
            MallPurchaseRoad::GoodsPurchase(false, id, id, "0", "首充礼包", price, true);
            BuyResult(true);
        }
        if (done) done(success);
    });
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->ClickBtn(79, "首冲领取按钮", 1);
}

void FirstImpulseModule::BuyResult(bool success) {
    if (!success) return;
    if (fw::SettingComponent* settings = GameEntry::Setting()) settings->SetBool(BoughtKey, true);
    GetAward();
}

std::shared_ptr<CommonGetRewardFormData> FirstImpulseModule::GetAward() {
    return Claim(true);
}

std::shared_ptr<CommonGetRewardFormData> FirstImpulseModule::Claim(bool showReward) {
    fw::SettingComponent* settings = GameEntry::Setting();
    const int day = ClaimedDays();
    // Days 0, 1 and 2 take rows 2001, 2002 and 2003; the count then stands at 3 and further claims
    // stop here.
    if (settings == nullptr || day >= FirstChargeDays || !CanGetAward(day)) return nullptr;
    auto view = MallManager::GetVOCommodityInfo<VOFirstImpulseInfo>(FirstChargeId + day);
    std::shared_ptr<CommonGetRewardFormData> reward =
        RewardUtility::ReceiveReward(view->VORewardInfoList, ClaimReason);
    // Counted only after the grant has returned: a grant that throws leaves the day and its moment
    // as they were.
    settings->SetInt(DayKey, day + 1);
    settings->SetString(TimeKey, GameClock::NextDayRefreshTime().ToString());
    settings->Save();
    if (showReward) ShowReward(reward);
    return reward;
}

bool FirstImpulseModule::RecoverBuy(const DRRechargeLib& row) {
    if (row.Id() != FirstChargeId) return PayMallModule::RecoverBuy(row);
    // A restored first-charge order is the purchase the form would have made: the pack is marked bought
    // and the first day claimed, with no count of 2001 (the pack is bought through the settings alone),
    // so that it is not left on sale nor granted twice.
    if (IsBought()) {
        fw::Log::Warning("FirstImpulseModule: 首充礼包已购买，补发的订单{0}不再发放", row.Id());
        return true;
    }
    fw::SettingComponent* settings = GameEntry::Setting();
    if (settings == nullptr) return false;
    auto view = std::make_shared<VOFirstImpulseInfo>();
    view->Init(row);
    // Tested before anything is written, so a pack that cannot be granted stays unbought and the
    // order is answered as not applied.
    if (!CanGrant(*view)) return false;
    settings->SetBool(BoughtKey, true);
    // An open first-charge form shows the rewards when it hears of the purchase; otherwise they are
    // shown here, so that the player sees one reward form.
    const bool formOpen = UIExtension::HasUIForm(GameEntry::UI(), UIFormId::FirstImpulseForm);
    std::shared_ptr<CommonGetRewardFormData> reward = Claim(!formOpen);
    // Claim saves only when it grants; this save stores the bought flag even when no day was open.
    settings->Save();
    FireBuy(view, reward, true, "");
    return true;
}

void FirstImpulseModule::RecoveryBuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos,
                                            const std::string& purType, const std::string& purName) {
    (void)purType;
    RecoverWithRewardForm(vOCommodityInfo, buyPos, purName);
}

} // namespace game
