/*
 * Runs the three mall chests: a free one opened by advertisement or ticket, a classic one that is
 * paid for, and a supreme one that is free once per period and paid for in between. The order of
 * the recharge rows decides which chest is which, so positions 0 and 2 have fixed meanings here.
 * Each opening first checks the card pools, then settles the cost and reports through BuyResult.
 * BuySuccess counts the opening, draws the cards and attaches the extra draw. Update ends the
 * waits and does the daily reset.
 */
#include "game/shop/BoxGiftModule.h"

#include "engine/core/Log.h"
#include "framework/Log.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/relics/CardUtility.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/MallManager.h"

namespace game {

namespace {

constexpr const char* FreeChestPos = "商城免费宝箱";
constexpr const char* FreeChestName = "免费宝箱";
constexpr const char* ClassicChestPos = "商城经典宝箱";
constexpr const char* ClassicChestName = "经典宝箱";
constexpr const char* SupremeChestPos = "商城至尊宝箱";
constexpr const char* SupremeChestName = "至尊宝箱";
constexpr const char* ExtraSourceSuffix = "-额外奖励";
constexpr int FreeIndex = 0;
constexpr int SupremeIndex = 2;

} // namespace

std::vector<const DRRechargeLib*> BoxGiftModule::ChestRows() {
    return DataTableUtility::GetDRRechargeLibByType(MallManager::BoxRechargeType);
}

void BoxGiftModule::InitData() {
    DBData() = MakeDB<DBBoxGiftInfo>();
    DBData()->Box0RefreshTimeDay = GameClock::NextDayRefreshTime();
    // A default DateTime means that no wait is running, so the free chest can be opened at once.
    DBData()->Box0RefreshTime = fw::DateTime();
    const std::vector<const DRRechargeLib*> rows = ChestRows();
    // The first free supreme opening comes one period after the first start.
    if (rows.size() > SupremeIndex)
        DBData()->Box2RefreshTime = GameClock::Now().AddSeconds(rows[SupremeIndex]->RefreshTime());
    else
        engine::Logger::Write(engine::LogLevel::Warning,
                              "MallManager => 充值表中没有至尊宝箱（类型12的第三行）");
    for (const DRRechargeLib* row : rows)
        DBData()->BoxExtraNum[row->Id()] = MallManager::BoxExtraDrawsPerDay;
}

void BoxGiftModule::DealData() {
    // Fills in only chests without an entry, so a loaded save keeps the extra draws already used
    // today.
    for (const DRRechargeLib* row : ChestRows())
        if (!DBData()->BoxExtraNum.Contains(row->Id()))
            DBData()->BoxExtraNum[row->Id()] = MallManager::BoxExtraDrawsPerDay;
}

void BoxGiftModule::Update() {
    const fw::DateTime now = GameClock::Now();
    // The daily reset ends the free chest's wait, zeroes its purchase count and refills the extra
    // draws. The supreme chest's wait is left alone, as it follows its own period.
    if (DBData()->Box0RefreshTimeDay < now) {
        DBData()->Box0RefreshTimeDay = GameClock::NextDayRefreshTime();
        DBData()->Box0RefreshTime = fw::DateTime();
        const std::vector<const DRRechargeLib*> rows = ChestRows();
        if (!rows.empty()) DBData()->PurchasedDic[rows.front()->Id()] = 0;
        // Clearing before refilling drops the entries of chests that are no longer in the table.
        DBData()->BoxExtraNum.Clear();
        for (const DRRechargeLib* row : rows)
            DBData()->BoxExtraNum[row->Id()] = MallManager::BoxExtraDrawsPerDay;
        SaveData();
        FireGiftRefresh(MallManager::BoxGiftType);
    }
    // Resetting the time to its default makes this fire once per wait. After a daily reset in the
    // same call the time is already default, so no second refresh is sent.
    if (DBData()->Box0RefreshTime != fw::DateTime() && DBData()->Box0RefreshTime < now) {
        DBData()->Box0RefreshTime = fw::DateTime();
        SaveData();
        FireGiftRefresh(MallManager::BoxGiftType);
    }
    if (DBData()->Box2RefreshTime != fw::DateTime() && DBData()->Box2RefreshTime < now) {
        DBData()->Box2RefreshTime = fw::DateTime();
        SaveData();
        FireGiftRefresh(MallManager::BoxGiftType);
    }
}

std::vector<BoxGiftModule::ViewRef> BoxGiftModule::GetVOInfo() const {
    std::vector<ViewRef> views;
    const std::vector<const DRRechargeLib*> rows = ChestRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto view = std::make_shared<VOBoxGiftData>();
        view->Init(*rows[i], static_cast<int>(i));
        views.push_back(std::move(view));
    }
    return views;
}

int BoxGiftModule::GetBoxGiftBuyCount(int index) const {
    if (!DBData()) return 0;
    const int* count = DBData()->BoxBuyCount.Find(index);
    // Gives the progress towards the next guaranteed opening, not the total: it returns to 0 at
    // each multiple of GuaranteeEvery.
    return count != nullptr ? *count % GuaranteeEvery : 0;
}

int BoxGiftModule::NextGroup(const VOBoxGiftData& data) const {
    const int* count = DBData() ? DBData()->BoxBuyCount.Find(data.Index) : nullptr;
    // Counts the coming opening, so this must be called before the stored count is raised. With
    // GuaranteeEvery - 1 openings stored, next reaches the multiple and the guaranteed group is
    // chosen. The chest at index 0 is excluded.
    const int next = (count != nullptr ? *count : 0) + 1;
    if (data.Index >= 1 && next % GuaranteeEvery == 0) return data.RecruitGroup * GuaranteedGroupFactor;
    return data.RecruitGroup;
}

bool BoxGiftModule::CanDraw(const VOBoxGiftData& data) const {
    // Tests the group of this opening and that of the extra draw offered afterwards, so neither
    // draw lacks a pool row for the player's level after the cost is paid.
    for (const int group : {NextGroup(data), data.RecruitGroup * ExtraGroupFactor}) {
        if (CardUtility::HasPoolRow(group)) continue;
        fw::Log::Error("宝箱{0}无法开启：卡池表中{1}组卡池没有玩家等级{2}级的数据，本次开启不扣费也不计数",
                       data.Id, group, PlayerManager::Instance().GetPlayerLevel());
        return false;
    }
    return true;
}

bool BoxGiftModule::Pay(const VOBoxGiftData& data, const std::string& reason) {
    const int price = static_cast<int>(data.Price);
    ItemManager& items = ItemManager::Instance();
    if (items.GetItemNum(data.MoneyId) < price) return false;
    return items.RemoveItem(data.MoneyId, price, reason, true);
}

void BoxGiftModule::AfterFreeOpening(const VOBoxGiftData& data, bool success, int surplusAbove) {
    // Surplus is the number of openings the view showed as left. With surplusAbove at 1, a view
    // showing 2 starts the wait, while a view showing 1 was the last opening and starts none.
    if (!success || data.Surplus <= surplusAbove) return;
    const std::vector<const DRRechargeLib*> rows = ChestRows();
    if (rows.empty()) return;
    DBData()->Box0RefreshTime = GameClock::Now().AddSeconds(rows[FreeIndex]->RefreshTime());
}

void BoxGiftModule::BuyBox0(ViewRef data, bool useTicket) {
    if (!data || !(DBData()->Box0RefreshTime < GameClock::Now()) || data->Surplus <= 0) return;
    if (!CanDraw(*data)) return;
    // Both roads leave a cool-down only when an opening remains today.
    auto watch = [this, data] {
        ISDKCalls* sdk = GameEntry::SDKCalls();
        if (sdk == nullptr) return;
        sdk->ShowAds(
            [this, data](bool success, const std::string& message) {
                const bool applied = BuyResult(success, data, message, FreeChestPos, "", FreeChestName);
                AfterFreeOpening(*data, applied, 1);
            },
            FreeChestPos, FreeChestAdPos);
    };
    if (!useTicket) {
        watch();
        return;
    }
    AdsTicketManager::Instance().OpenTicketFormOrJustUse(
        watch,
        [this, data] {
            const bool applied = BuyResult(true, data, "", FreeChestPos, "", FreeChestName);
            AfterFreeOpening(*data, applied, 1);
        },
        nullptr);
}

void BoxGiftModule::BuyBox1(ViewRef data) {
    if (!data || !CanDraw(*data)) return;
    // A failed payment still goes to BuyResult, with false, so the attempt is reported as well.
    const bool paid = Pay(*data, ClassicChestName);
    BuyResult(paid, data, "", ClassicChestPos, "", ClassicChestName);
}

void BoxGiftModule::BuyBox2(ViewRef data) {
    if (!data || !CanDraw(*data)) return;
    bool result = false;
    // Payment is asked only while the wait is running. Once it has passed or is default, the
    // opening is free and the next wait starts from now, so unused periods do not add up.
    if (DBData()->Box2RefreshTime > GameClock::Now()) {
        result = Pay(*data, SupremeChestName);
    } else {
        const std::vector<const DRRechargeLib*> rows = ChestRows();
        if (rows.size() > SupremeIndex)
            DBData()->Box2RefreshTime = GameClock::Now().AddSeconds(rows[SupremeIndex]->RefreshTime());
        result = true;
    }
    BuyResult(result, data, "", SupremeChestPos, "", SupremeChestName);
}

void BoxGiftModule::BuySuccess(ViewRef vo, const std::string& buyPos, const std::string& purType,
                               const std::string& purName) {
    (void)purType;
    // The group is fixed before the count goes up. The other way round, NextGroup would count this
    // opening twice and the guarantee would come one opening early.
    const int group = NextGroup(*vo);
    ++DBData()->BoxBuyCount[vo->Index];
    const std::vector<VOUIItemInfo> cards = CardUtility::ExtractCard(group, vo->Num);
    std::shared_ptr<CommonGetRewardFormData> reward = RewardUtility::RewardConversion(cards, buyPos);
    if (reward) {
        reward->PanelStatu = 2;
        reward->RewardSource = purName + ExtraSourceSuffix;
        const int* extra = DBData()->BoxExtraNum.Find(vo->Id);
        reward->ExtraNum = extra != nullptr ? *extra : 0;
        const int chestId = vo->Id;
        const int extraGroup = vo->RecruitGroup * ExtraGroupFactor;
        // Captures plain numbers and reaches the module through MallManager, so the action depends
        // on neither this view nor this call.
        reward->ExtraAction = [chestId, extraGroup] {
            return MallManager::BoxGiftModule().ExtraDraw(chestId, extraGroup);
        };
    }
    SaveData();
    FireBuy(vo, reward, true, "");
}

VOUIItemInfo BoxGiftModule::ExtraDraw(int chestId, int group) {
    // The draw is used up and saved before the card is drawn, so restarting the game does not give
    // it back.
    --DBData()->BoxExtraNum[chestId];
    SaveData();
    return CardUtility::ExtractCardOnlyRole(group);
}

bool BoxGiftModule::Box0RedTag() const {
    if (!DBData()) return false;
    const std::vector<const DRRechargeLib*> rows = ChestRows();
    if (rows.empty()) return false;
    // Shows the tag when no wait is running and openings remain: with 3 allowed and 2 used it
    // shows, with 3 used it does not.
    return DBData()->Box0RefreshTime < GameClock::Now() &&
           rows[FreeIndex]->RechargeTimes() - GetCommodityBuyTimes(rows[FreeIndex]->Id()) > 0;
}

bool BoxGiftModule::Box2Free() const {
    return DBData() && DBData()->Box2RefreshTime <= GameClock::Now();
}

} // namespace game
