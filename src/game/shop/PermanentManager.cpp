/*
 * Sells the ad-free packs, hands out two daily free gifts and decides when the pack offer opens.
 * One record, shared with PermanentAdFreeGiftService, carries the purchase marks, the gift dates
 * and the count of watched advertisements; methods that change it save it afterwards. An offer
 * must be built by UpdatePermanentInfo before a pack can be bought, since the purchase looks the
 * pack up there. Store purchases and restored orders both end in BuyResult, which grants the
 * rewards before it marks the pack as bought.
 */
#include "game/shop/PermanentManager.h"

#include "framework/Log.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/PermanentAdFreeGiftService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/database/events/DBPermanentAdFreeGiftEvent.h"
#include "game/database/events/DBPermanentAdFreeGiftRefreshEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/VipManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UIExtension.h"

namespace game {

// Static, so the id list is shared and outlives Clear; it stays empty until the first
// UpdatePermanentInfo.
std::vector<int> PermanentManager::s_PermanentIds;

namespace {

// The ad-free packs the offer shows, in tab order.
constexpr int OfferedPacks[] = {10001, 10002};
// Each daily free gift: 1000 money.
constexpr int FreeGiftMoney = 1000;

} // namespace

const std::map<int, int>& PermanentManager::AdToVipDics() {
    static const std::map<int, int> vipRows = {{10001, 10002}, {10002, 10003}};
    return vipRows;
}

const std::vector<int>& PermanentManager::IgnorIds() {
    static const std::vector<int> ids = {1011, 2000, 2001, 2002};
    return ids;
}

void PermanentManager::Init() {
    // Unsubscribing first lets Init run again without leaving the same handler attached twice,
    // which would count one advertisement as two.
    UnsubscribeEvents();
    SubscribeEvents();
    ModuleStart::LoadOrCreate<PermanentAdFreeGiftService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         .create = [this] { InitData(); },
         .save = [this] { return SaveData(); },
         .saveWhen = ModuleStart::SaveWhen::Created});
    UnsubscribeVipUpgrade();
    SubscribeVipUpgrade();
}

void PermanentManager::LoadData(std::optional<std::string_view> sourceData) {
    PermanentAdFreeGiftService& service = PermanentAdFreeGiftService::Instance();
    service.LoadData(sourceData);
    // From here the manager and the service hold the same record. The fallback below is known only
    // to the manager until SaveData hands it over.
    m_DBData = service.PermanentAdFreeGiftInfo;
    if (!m_DBData) m_DBData = MakeDB<DBPermanentAdFreeGiftInfo>();
    CheckData();
}

void PermanentManager::InitData() {
    m_DBData = MakeDB<DBPermanentAdFreeGiftInfo>();
}

bool PermanentManager::SaveData() {
    if (!m_DBData) return false;
    PermanentAdFreeGiftService& service = PermanentAdFreeGiftService::Instance();
    // Must come before the service saves: a record made by InitData has not reached the service
    // yet, and the service would write its own.
    service.PermanentAdFreeGiftInfo = m_DBData;
    return service.SaveData();
}

void PermanentManager::CheckData() {
    if (!m_DBData || m_DBData->IsBuyPermanent) return;
    // Brings the marks into line on load. A record with IsBuyGift set but not IsBuyPermanent gets
    // both and is saved; at the next load the test above returns at once, so the repair is written
    // one time.
    if (m_DBData->IsBuyGift || m_DBData->IsVipNoAdsDifficult || m_DBData->IsVipNoAdsNomal) {
        m_DBData->IsBuyPermanent = true;
        m_DBData->IsBuyGift = true;
        SaveData();
    }
}

// With the record gone, HasBuy and HasFreeGift answer false, SaveData fails and a late payment
// answer is not applied. The offer lists are left as they are.
void PermanentManager::Clear() {
    m_DBData.reset();
    UnsubscribeEvents();
    UnsubscribeVipUpgrade();
}

// One mark is enough, and the two VIP marks count like a purchase, so the offer also stays closed
// for a player whose VIP level brings either of them.
bool PermanentManager::HasBuy() const {
    return m_DBData && (m_DBData->IsBuyPermanent || m_DBData->IsBuyGift || m_DBData->IsVipNoAdsDifficult ||
                        m_DBData->IsVipNoAdsNomal);
}

void PermanentManager::OpenUiPermanentAdForm(int perType) {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr || !sdk->GetInpSwitch() || HasBuy()) return;
    UpdatePermanentInfo(perType);
    // If both packs failed to build there is nothing to sell, and the form is not opened.
    if (permanentInfos.empty()) return;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PermanentAdFreeForm);
}

void PermanentManager::UpdatePermanentInfo(int perType) {
    (void)perType;
    // The list takes both ids even if a pack is dropped below, so its size says nothing about how
    // many packs can be shown.
    s_PermanentIds.assign(std::begin(OfferedPacks), std::end(OfferedPacks));
    rechargeInfos.clear();
    permanentInfos.clear();
    for (int id : s_PermanentIds) {
        // A pack that cannot be shown is left out of the offer rather than breaking it.
        try {
            const DRRechargeLib& row = DataTableUtility::GetDRRechargeLib(id);
            auto info = std::make_shared<VOPermanentAdFreeGiftInfo>(row);
            // Added only after the view was built without a throw, so rechargeInfos and
            // permanentInfos keep the same length and order.
            rechargeInfos.push_back(&row);
            permanentInfos.push_back(std::move(info));
        } catch (const std::exception& e) {
            fw::Log::Error("PermanentManager: 免广告礼包{0}无法展示：{1}", id, e.what());
        }
    }
}

std::shared_ptr<VOPermanentAdFreeGiftInfo> PermanentManager::GetInfo(int permanentId) const {
    for (const auto& info : permanentInfos)
        if (info->PermanentId == permanentId) return info;
    return nullptr;
}

std::string PermanentManager::BuyPosition(int permanentId) {
    switch (permanentId) {
    case 10001:
        return "普通章节-去广告礼包1";
    case 10002:
        return "普通章节-去广告礼包2";
    default:
        return "";
    }
}

void PermanentManager::BuyPermanentAdFreeGift(int permanentId) {
    // The id list holds two packs once an offer was built, so from then on IsBuyGift closes both
    // packs, not just the one bought.
    if (!m_DBData || (s_PermanentIds.size() > 1 && m_DBData->IsBuyGift)) return;
    const std::shared_ptr<VOPermanentAdFreeGiftInfo> info = GetInfo(permanentId);
    if (info == nullptr) {
        fw::Log::Error("PermanentManager: 免广告礼包{0}不在当前的礼包中，无法购买", permanentId);
        return;
    }
    const std::string id = std::to_string(permanentId);
    const std::string position = BuyPosition(permanentId);
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->ClickBtn(0, "充值按钮" + info->Price, 1);
    // Reported before the payment starts, with false as the result because no answer is known yet;
    // the callback sends the second report with the real one.
    MallPurchaseRoad::AdFreePurchase(true, id, "$" + info->Price, position, false);
    // The callback holds its own reference to the pack's view, so a rebuilt offer cannot take the
    // price and rewards away while the payment is pending.
    MallPurchaseRoad::Pay(id, [this, info, id, position](bool success, const std::string& message) {
        MallPurchaseRoad::AdFreePurchase(false, id, "$" + info->Price, position, success);
        // Paid but not applied: the order is kept to be applied later.
        if (!BuyResult(success, info->PermanentId, info->RechargeItem, message) && success)
            MallManager::Instance().KeepUnrecoveredOrder(info->PermanentId);
    });
}

bool PermanentManager::BuyResult(bool success, int permanentId, const std::vector<std::vector<int>>& info,
                                 const std::string& msg) {
    (void)msg;
    // Without a record the purchase cannot be marked, so nothing is granted either; a paid order
    // then gets false and its caller in the store callback keeps it.
    if (!success || !m_DBData) return false;
    std::shared_ptr<CommonGetRewardFormData> reward;
    try {
        reward = RewardUtility::ReceiveReward(info, "免广告礼包:" + std::to_string(permanentId));
    } catch (const std::exception& e) {
        fw::Log::Error("PermanentManager: 免广告礼包{0}的奖励无法发放：{1}", permanentId, e.what());
        // Leaves IsBuyGift untouched, so a pack whose rewards threw does not count as bought.
        return false;
    }
    m_DBData->IsBuyGift = true;
    const bool saved = SaveData();
    CommonUtilityUI::ShowGetReward(reward);
    FireGameEvent(this, DBPermanentAdFreeGiftEvent::Create(DBResponseResultEnum::SUCCESS,
                                                           DBResponseEvent::MessageAfterSave(saved)));
    // True even when the save failed, which alters only the event's message. The rewards are
    // already out, and false would make the store callback keep an order that was granted.
    return true;
}

bool PermanentManager::HasFreeGift() const {
    return HasFreeGift(0) || HasFreeGift(1);
}

// Points into the record, so the result must not be kept past a reload or Clear. An index other
// than 0 or 1 gives null, which callers read as no gift.
fw::DateTime* PermanentManager::FreeGiftDate(int selectIndex) const {
    if (!m_DBData) return nullptr;
    if (selectIndex == 0) return &m_DBData->FreeGiftReceive;
    if (selectIndex == 1) return &m_DBData->FreeGiftReceive1;
    return nullptr;
}

bool PermanentManager::HasFreeGift(int selectIndex) const {
    const fw::DateTime* date = FreeGiftDate(selectIndex);
    // The date is the moment from which the gift is free, not the day it was last taken.
    return date != nullptr && *date <= GameClock::Now();
}

void PermanentManager::CollectFreeGift(int selectIndex) {
    fw::DateTime* date = FreeGiftDate(selectIndex);
    if (date == nullptr || *date > GameClock::Now()) return;
    std::shared_ptr<CommonGetRewardFormData> reward = RewardUtility::ReceiveReward(
        RewardUtility::Entries{{RewardUtility::ItemKind, static_cast<int>(ItemIdEnum::Bill), FreeGiftMoney}},
        "免广告-每日礼");
    *date = GameClock::NextDayRefreshTime();
    SaveData();
    CommonUtilityUI::ShowGetReward(reward);
    FireGameEvent(this, DBPermanentAdFreeGiftRefreshEvent::Create(DBResponseResultEnum::SUCCESS, ""));
}

void PermanentManager::SubscribeEvents() {
    SubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(),
                       fw::EventHandler::Of(this, &PermanentManager::WatchAdsEvent));
}

void PermanentManager::UnsubscribeEvents() {
    UnsubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(),
                         fw::EventHandler::Of(this, &PermanentManager::WatchAdsEvent));
}

void PermanentManager::SubscribeVipUpgrade() {
    SubscribeGameEvent(DBVipUpgradeEvent::EventId(),
                       fw::EventHandler::Of(this, &PermanentManager::OnVipUpGrade));
}

void PermanentManager::UnsubscribeVipUpgrade() {
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(),
                         fw::EventHandler::Of(this, &PermanentManager::OnVipUpGrade));
}

void PermanentManager::WatchAdsEvent(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& ad = static_cast<const DBAdVideoPlaySuccessEvent&>(e);
    if (ad.ResponseResult == DBResponseResultEnum::FAILURE || ad.AdType != AdType::RewardedAd) return;
    if (!m_DBData) return;
    // Counted before the ignore list is consulted, so advertisements at ignored positions move the
    // count too. If the fifth falls on such a position, no offer opens then and the next chance is
    // the tenth.
    ++m_DBData->WatchAdCount;
    SaveData();
    const bool ignored = std::find(IgnorIds().begin(), IgnorIds().end(), ad.AdPos) != IgnorIds().end();
    // Every fifth watched advertisement offers the ad-free packs.
    if (!ignored && m_DBData->WatchAdCount % 5 == 0 && !HasBuy()) OpenUiPermanentAdForm(0);
}

void PermanentManager::OnVipUpGrade(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    if (!m_DBData) return;
    const bool normal = VipManager::Instance().VipBonus_HasAds(NormalNoAdsPrivilege);
    const bool difficult = VipManager::Instance().VipBonus_HasAds(DifficultNoAdsPrivilege);
    // An upgrade that changes neither privilege ends here without a save.
    if (normal == m_DBData->IsVipNoAdsNomal && difficult == m_DBData->IsVipNoAdsDifficult) return;
    m_DBData->IsVipNoAdsNomal = normal;
    m_DBData->IsVipNoAdsDifficult = difficult;
    SaveData();
}

bool PermanentManager::RecoveryBuyResult(int rechargeId) {
    // Takes the rewards from the table row instead of the offer lists, so an order can be restored
    // before an offer was ever built. No purchase report is sent on this path.
    return BuyResult(true, rechargeId, DataTableUtility::GetDRRechargeLib(rechargeId).RechargeItem(), "");
}

} // namespace game
