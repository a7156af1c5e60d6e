/*
 * Sells a one-time pack and pays a daily reward to its owner, keeping the bought flag and the next
 * collection moment in the settings. BuyResult applies a purchase, and RecoverBuy sends a restored
 * order through the same function; GetAward then pays the daily reward once CanGetAward finds the
 * moment reached. Both grants come before their settings are written, so a grant that throws
 * leaves the state as it was.
 */
#include "game/shop/HeroGiftBag.h"

#include <exception>

#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/events/DBSuperCardGiftBagEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/ui/CommonUtilityUI.h"

namespace game {

namespace {

void FireChange() {
    FireGameEvent(nullptr, DBSuperCardGiftBagEvent::Create(DBResponseResultEnum::SUCCESS, ""));
}

} // namespace

const DRSuperCardGiftBagLib& HeroGiftBag::Card() {
    return DataTableUtility::GetSuperCardGiftBagLibById(CardId);
}

const DRRechargeLib& HeroGiftBag::Product() {
    return DataTableUtility::GetDRRechargeLib(Card().RechargeId());
}

// Read leniently, so a table without the card row answers 0 here, where Product would throw.
int HeroGiftBag::ProductId() {
    const DRSuperCardGiftBagLib* card = DataTableUtility::LenientRow<DRSuperCardGiftBagLib>(CardId);
    return card != nullptr ? card->RechargeId() : 0;
}

bool HeroGiftBag::IsBought() {
    const fw::SettingComponent* settings = GameEntry::Setting();
    return settings != nullptr && settings->GetBool(BoughtKey, false);
}

bool HeroGiftBag::CanGetAward() {
    const fw::SettingComponent* settings = GameEntry::Setting();
    if (settings == nullptr) return false;
    // BuyResult stores no moment, so the first daily reward is open straight after the purchase.
    if (!settings->Has(TimeKey)) return true;
    const std::optional<fw::DateTime> due = fw::DateTime::ParseInvariant(settings->GetString(TimeKey));
    if (!due) {
        // An unreadable moment is taken as none, so the daily reward is not lost for good.
        fw::Log::Error("HeroGiftBag: 设置{0}的时间无法读取：{1}", TimeKey, settings->GetString(TimeKey));
        return true;
    }
    return GameClock::Now() >= *due;
}

bool HeroGiftBag::BuyResult(int cardId, const std::vector<std::vector<int>>& rewards) {
    fw::SettingComponent* settings = GameEntry::Setting();
    const DRSuperCardGiftBagLib* card = DataTableUtility::LenientRow<DRSuperCardGiftBagLib>(cardId);
    if (settings == nullptr || card == nullptr) {
        fw::Log::Error("HeroGiftBag.BuyResult: 没有英雄礼包{0}", cardId);
        return false;
    }
    std::shared_ptr<CommonGetRewardFormData> reward;
    try {
        reward = RewardUtility::ReceiveReward(rewards, ":" + std::to_string(card->RechargeId()));
    } catch (const std::exception& e) {
        fw::Log::Error("HeroGiftBag: 英雄礼包{0}的商品无法发放：{1}", cardId, e.what());
        return false;
    }
    settings->SetBool(BoughtKey, true);
    settings->Save();
    CommonUtilityUI::ShowGetReward(reward);
    FireChange();
    return true;
}

bool HeroGiftBag::GetAward() {
    fw::SettingComponent* settings = GameEntry::Setting();
    // CanGetAward looks at the clock alone, so the purchase is tested here as well.
    if (settings == nullptr || !IsBought() || !CanGetAward()) return false;
    std::shared_ptr<CommonGetRewardFormData> reward;
    try {
        reward = RewardUtility::ReceiveReward(Card().Rewards(), DailyReason);
    } catch (const std::exception& e) {
        fw::Log::Error("HeroGiftBag: 英雄礼包的每日奖励无法发放：{0}", e.what());
        return false;
    }
    CommonUtilityUI::ShowGetReward(reward);
    FireChange();
    // The period ends at the refresh moment, not 24 hours after collecting: a reward taken one
    // hour before the refresh opens again one hour later.
    settings->SetString(TimeKey, GameClock::NextDayRefreshTime().ToString());
    settings->Save();
    return true;
}

bool HeroGiftBag::RecoverBuy(int productId) {
    // The zero test matters because ProductId answers 0 for a missing card row; without it a
    // product number of 0 would match and be handled as this pack's order.
    if (productId == 0 || productId != ProductId()) return false;
    if (IsBought()) {
        fw::Log::Warning("HeroGiftBag: 英雄礼包已购买，补发的订单{0}不再发放", productId);
        return true;
    }
    return BuyResult(CardId, DataTableUtility::GetDRRechargeLib(productId).RechargeItem());
}

} // namespace game
