/*
 * Runs the weekly and monthly cards and two daily free gifts, from purchase to the last daily
 * reward. Init loads or creates the record and gives each card row a state; BuyResult starts a
 * card, SuperCardReward pays one day, and Expire ends it. All of them work on the record m_DBData,
 * which SaveData hands to the service, and purchases and collections then fire a change event.
 * Days are counted from one daily refresh to the next.
 */
#include "game/shop/SuperCardGiftBagManager.h"

#include "framework/Log.h"

#include "game/core/ModuleStart.h"
#include <algorithm>
#include <exception>

#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/SuperCardGiftBagService.h"
#include "game/database/events/DBSuperCardGiftBagEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"

namespace game {

// Selects the table rows everywhere in this class and decides which recovered orders are accepted.
// Type 1 is the monthly card and 0 the weekly one, as the purchase position in BuySuperCard shows.
const std::vector<int>& SuperCardGiftBagManager::CardTypes() {
    static const std::vector<int> types = {0, 1};
    return types;
}

void SuperCardGiftBagManager::Init() {
    ModuleStart::LoadOrCreate<SuperCardGiftBagService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         // A card added to the table after the record was
         // made gets its inactive card, so every card on
         // sale has a state.
         .loaded =
             [this] {
                 if (AddMissingCards()) SaveData();
             },
         .create = [this] { InitData(); },
         .save = [this] { return SaveData(); },
         .saveWhen = ModuleStart::SaveWhen::Created});
}

void SuperCardGiftBagManager::LoadData(std::optional<std::string_view> source) {
    SuperCardGiftBagService& service = SuperCardGiftBagService::Instance();
    service.LoadData(source);
    m_DBData = service.SuperCardGiftBagInfo;
    // A load that brings no record still leaves an empty one, because AddMissingCards uses
    // m_DBData without a test.
    if (!m_DBData) m_DBData = MakeDB<DBSuperCardGiftBagInfo>();
}

void SuperCardGiftBagManager::InitData() {
    m_DBData = MakeDB<DBSuperCardGiftBagInfo>();
    // Both dates mean "can be taken from", and HasFreeGift accepts an equal time, so a new player
    // finds both gifts due at once.
    m_DBData->FreeGiftReceive = GameClock::Now();
    m_DBData->HeroFreeGiftReceive = m_DBData->FreeGiftReceive;
    AddMissingCards();
}

bool SuperCardGiftBagManager::AddMissingCards() {
    bool added = false;
    const fw::DateTime now = GameClock::Now();
    for (const DRSuperCardGiftBagLib* row : DataTableUtility::GetSuperCardGiftBagLibs(CardTypes())) {
        DBRef<DBCardInfo>* card = m_DBData->SuperCardInfos.Find(row->Id());
        // An existing state is kept, with its purchase and its collected days; only a missing or
        // null entry is filled.
        if (card != nullptr && *card) continue;
        auto fresh = MakeDB<DBCardInfo>();
        fresh->GetTime = now;
        fresh->BuyTime = now;
        m_DBData->SuperCardInfos.InsertOrAssign(row->Id(), fresh);
        added = true;
    }
    return added;
}

bool SuperCardGiftBagManager::SaveData() {
    SuperCardGiftBagService& service = SuperCardGiftBagService::Instance();
    // InitData and the fallback in LoadData make a record the service has not seen, so it is
    // handed over before each save.
    service.SuperCardGiftBagInfo = m_DBData;
    return service.SaveData();
}

bool SuperCardGiftBagManager::HasFreeGift(bool heroSlot) const {
    if (!m_DBData) return false;
    return (heroSlot ? m_DBData->HeroFreeGiftReceive : m_DBData->FreeGiftReceive) <= GameClock::Now();
}

namespace {

// Each daily free gift: 1000 coins.
constexpr int FreeGiftMoney = 1000;

bool IsCardType(int monthlyType) {
    const std::vector<int>& types = SuperCardGiftBagManager::CardTypes();
    return std::find(types.begin(), types.end(), monthlyType) != types.end();
}

// The third number of the first entry, 0 for an empty list.
int FirstCount(const std::vector<std::vector<int>>& entries) {
    return !entries.empty() && entries.front().size() >= 3 ? entries.front()[2] : 0;
}

// The event reports SUCCESS even when saving failed, since the change already holds in memory; the
// outcome of the save goes only into the message.
void FireChange(void* sender, bool saved) {
    FireGameEvent(sender, DBSuperCardGiftBagEvent::Create(DBResponseResultEnum::SUCCESS,
                                                          DBResponseEvent::MessageAfterSave(saved)));
}

} // namespace

// Null covers a missing record, a missing entry and an empty entry alike. The record owns the
// card, so the pointer must not be kept beyond a reload.
DBCardInfo* SuperCardGiftBagManager::Card(int cardId) const {
    if (!m_DBData) return nullptr;
    DBRef<DBCardInfo>* card = m_DBData->SuperCardInfos.Find(cardId);
    return card != nullptr ? card->get() : nullptr;
}

bool SuperCardGiftBagManager::Expire(DBCardInfo& card, int rewardDays) {
    // Whole days to the card's end, truncated toward zero: on the day after the end it is still 0, so an
    // uncollected reward can be taken then.
    const int days = (card.BuyTime.AddDays(rewardDays) - GameClock::Now()).Days();
    // With 7 days, the seventh reward taken on the last day ends the card at once (0 days left, 7
    // collected). With only 6 collected it stays open through the following day, and a full day
    // after its end the difference is -1 and it closes regardless.
    const bool over = days < 0 || (days == 0 && card.CollectionTimes >= rewardDays);
    // A card that was already reset reports no change, which spares CheckIsCanGetReward a save on
    // every call.
    if (!over || (!card.IsBuy && card.CollectionTimes == 0)) return false;
    card.IsBuy = false;
    // The next purchase does not reset this count, so it has to be back at 0 here for the new card
    // to pay all its days.
    card.CollectionTimes = 0;
    return true;
}

// The card's end is not looked at here: Expire clears IsBuy on an ended card, so
// CheckIsCanGetReward has to run before the answer holds for the present day.
bool SuperCardGiftBagManager::IsRewardDue(const DBCardInfo& card, int rewardDays) {
    return card.IsBuy && card.GetTime <= GameClock::Now() && card.CollectionTimes < rewardDays;
}

void SuperCardGiftBagManager::CheckIsCanGetReward() {
    bool changed = false;
    // Expire stands on the left of the "or" so that it runs for each card; the other way round,
    // the first ended card would keep the later ones from being tested.
    for (const DRSuperCardGiftBagLib* row : DataTableUtility::GetSuperCardGiftBagLibs(CardTypes()))
        if (DBCardInfo* card = Card(row->Id())) changed = Expire(*card, row->Rewarddays()) || changed;
    if (changed) SaveData();
}

bool SuperCardGiftBagManager::HasGiftCollect() const {
    for (const DRSuperCardGiftBagLib* row : DataTableUtility::GetSuperCardGiftBagLibs(CardTypes()))
        if (const DBCardInfo* card = Card(row->Id());
            card != nullptr && IsRewardDue(*card, row->Rewarddays()))
            return true;
    return false;
}

VOSuperCardGiftBag SuperCardGiftBagManager::GetVOInfo() const {
    VOSuperCardGiftBag view;
    const fw::DateTime now = GameClock::Now();
    // The next refresh less one day is the start of the running period. BuyResult sets BuyTime in
    // the same way, so the days left come out whole: a 7-day card shows 7 in the period it was
    // bought and 6 in the next.
    const fw::DateTime periodStart = GameClock::NextDayRefreshTime().AddDays(-1);
    for (const DRSuperCardGiftBagLib* row : DataTableUtility::GetSuperCardGiftBagLibs(CardTypes())) {
        const DBCardInfo* card = Card(row->Id());
        if (card == nullptr) continue;
        const DRRechargeLib* product = DataTableUtility::LenientRow<DRRechargeLib>(row->RechargeId());
        // A card whose product row is missing is logged and left out, and the remaining cards are
        // still shown.
        if (product == nullptr) {
            fw::Log::Error("SuperCardGiftBagManager: 周卡月卡{0}的商品{1}在充值表中没有行", row->Id(),
                           row->RechargeId());
            continue;
        }
        const int validDays =
            card->IsBuy ? (card->BuyTime.AddDays(row->Rewarddays()) - periodStart).Days() : row->Rewarddays();
        int state = VOCardInfo::NotBought;
        // The same test as IsRewardDue, but with one time for the whole view, so all cards are
        // judged at the same moment.
        if (card->IsBuy)
            state = card->GetTime <= now && card->CollectionTimes < row->Rewarddays() ? VOCardInfo::RewardDue
                                                                                      : VOCardInfo::Collected;
        view.BaseInfo.emplace_back(
            row->Id(), row->MonthlyType(), validDays, FirstCount(product->RechargeItem()),
            FirstCount(row->Rewards()), row->TotalReward(), state,
            MallPurchaseRoad::GetGoodsPrice(row->RechargeId()),
            LocalizedText("text_monthlycard_" + std::to_string(row->Id())),
            LocalizedText("text_shop_1_value") + std::to_string(product->RechargeDiscount()) + "%");
    }
    return view;
}

void SuperCardGiftBagManager::BuySuperCard(const VOCardInfo& card) {
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->ClickBtn(0, card.title, 1);
    const DRSuperCardGiftBagLib* row = DataTableUtility::LenientRow<DRSuperCardGiftBagLib>(card.cardId());
    const DRRechargeLib* product =
        row != nullptr ? DataTableUtility::LenientRow<DRRechargeLib>(row->RechargeId()) : nullptr;
    if (product == nullptr) {
        fw::Log::Error("SuperCardGiftBagManager.BuySuperCard: 周卡月卡{0}没有可购买的商品", card.cardId());
        return;
    }
    // The callback gets its own copies, because the store may answer after the caller's view is
    // gone.
    const int cardId = card.cardId();
    const int productId = product->Id();
    const std::string id = std::to_string(productId);
    const std::string position = row->MonthlyType() == 1 ? "月卡" : "周卡";
    const std::string price = card.price;
    const std::vector<std::vector<int>> items = product->RechargeItem();
    MallPurchaseRoad::GoodsPurchase(true, id, id, "0", position, price, false);
    MallPurchaseRoad::Pay(
        id, [this, cardId, productId, id, position, price, items](bool success, const std::string& message) {
            // Closes the report opened before the payment, now with its outcome. A failed payment
            // also makes BuyResult answer false, and the test of success keeps such an order from
            // being stored.
            MallPurchaseRoad::GoodsPurchase(false, id, id, "0", position, price, success);
            // Paid but not applied: the order is kept to be applied later.
            if (!BuyResult(success, cardId, items, message) && success)
                MallManager::Instance().KeepUnrecoveredOrder(productId);
        });
}

bool SuperCardGiftBagManager::BuyResult(bool success, int cardId, const std::vector<std::vector<int>>& items,
                                        const std::string& message) {
    (void)message;
    if (!success) return false;
    DBCardInfo* card = Card(cardId);
    const DRSuperCardGiftBagLib* row = DataTableUtility::LenientRow<DRSuperCardGiftBagLib>(cardId);
    if (card == nullptr || row == nullptr) {
        fw::Log::Error("SuperCardGiftBagManager.BuyResult: 没有周卡月卡{0}", cardId);
        return false;
    }
    std::shared_ptr<CommonGetRewardFormData> reward;
    // The rewards are granted before the card is touched, so a failed grant leaves its state
    // unchanged and BuySuperCard keeps the order.
    try {
        reward =
            RewardUtility::ReceiveReward(items, ":" + std::to_string(row->RechargeId()), false, 0, false);
    } catch (const std::exception& e) {
        fw::Log::Error("SuperCardGiftBagManager: 周卡月卡{0}的商品无法发放：{1}", cardId, e.what());
        return false;
    }
    card->IsBuy = true;
    ++card->BuyCount;
    // Backdated to the start of the running period: with a refresh at 05:00, a card bought at
    // 23:00 counts from 05:00 that day. GetTime is the present moment, so the first daily reward
    // is due immediately.
    card->BuyTime = GameClock::NextDayRefreshTime().AddDays(-1);
    card->GetTime = GameClock::Now();
    CommonUtilityUI::ShowGetReward(reward);
    FireChange(this, SaveData());
    return true;
}

bool SuperCardGiftBagManager::RecoveryBuyResult(int rechargeId) {
    const DRSuperCardGiftBagLib* row = nullptr;
    // This lookup throws for an unknown product; turning that into null sends such an order
    // through the same refusal and log entry as an unsuitable card.
    try {
        row = &DataTableUtility::GetSuperCardGiftBagLibByGoodsId(rechargeId);
    } catch (const std::exception&) {
        row = nullptr;
    }
    if (row == nullptr || !IsCardType(row->MonthlyType()) || Card(row->Id()) == nullptr) {
        fw::Log::Error("SuperCardGiftBagManager.RecoveryBuyResult: 订单{0}没有对应的周卡月卡，无法补发",
                       rechargeId);
        return false;
    }
    // The order carries a product id while BuyResult expects a card id, hence the row lookup
    // above. From here a recovered order takes the same path as a fresh purchase.
    return BuyResult(true, row->Id(), DataTableUtility::GetDRRechargeLib(rechargeId).RechargeItem(), "");
}

bool SuperCardGiftBagManager::SuperCardReward(const VOCardInfo& card) {
    DBCardInfo* state = Card(card.cardId());
    const DRSuperCardGiftBagLib* row = DataTableUtility::LenientRow<DRSuperCardGiftBagLib>(card.cardId());
    // Tested here, not only by the form's button: a second press the same day, or a press on a card that
    // ended, collects nothing.
    if (state == nullptr || row == nullptr || !IsRewardDue(*state, row->Rewarddays())) return false;
    std::shared_ptr<CommonGetRewardFormData> reward;
    try {
        reward = RewardUtility::ReceiveReward(row->Rewards(), ":" + card.title, false, 0, false);
    } catch (const std::exception& e) {
        fw::Log::Error("SuperCardGiftBagManager: 周卡月卡{0}的每日奖励无法发放：{1}", card.cardId(),
                       e.what());
        return false;
    }
    // Set only after the grant succeeded, so a failed one can be tried again; moving it to the
    // next refresh limits a card to one reward per period.
    state->GetTime = GameClock::NextDayRefreshTime();
    ++state->CollectionTimes;
    // Closes the card together with its last reward when that is taken on the last day, so the
    // save below already holds the ended state.
    Expire(*state, row->Rewarddays());
    CommonUtilityUI::ShowGetReward(reward);
    FireChange(this, SaveData());
    return true;
}

void SuperCardGiftBagManager::CollectFreeGift(bool heroSlot) {
    if (!HasFreeGift(heroSlot)) return;
    // Both slots give the same amount and differ only in the reason and in the date they move. The
    // date is moved after the grant, so an exception from the grant leaves the gift due.
    std::shared_ptr<CommonGetRewardFormData> reward = RewardUtility::ReceiveReward(
        RewardUtility::Entry{RewardUtility::ItemKind, static_cast<int>(ItemIdEnum::Bill), FreeGiftMoney},
        heroSlot ? "英雄礼包" : "周卡月卡");
    CommonUtilityUI::ShowGetReward(reward);
    (heroSlot ? m_DBData->HeroFreeGiftReceive : m_DBData->FreeGiftReceive) = GameClock::NextDayRefreshTime();
    FireChange(this, SaveData());
}

} // namespace game
