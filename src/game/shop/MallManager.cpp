/*
 * Owns eight gift modules and one record with a field for each, and moves that record between the
 * modules and the mall service. Modules work directly on their fields, Update ticks the timed ones
 * and counts towards the periodic save, and SaveData hands the record back to the service. Paid
 * orders take a separate path: RecoverBuy sends an order to whichever module or manager handles
 * its recharge type, and orders that could not be applied wait in a setting as a comma-separated
 * list until RetryUnrecoveredOrders runs them again.
 */
#include "game/shop/MallManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/FaultLines.h"
#include "engine/core/JsonText.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/ModuleStart.h"
#include "game/database/MallService.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/HeroGiftBag.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "game/shop/VaultManager.h"
#include "game/ui/QuickBuyOrGetItemManager.h"

namespace game {

bool MallManager::Box1RedTag() const {
    return ItemManager::Instance().GetItemNum(ClassicChestKeyId) > 0;
}

bool MallManager::Box0RedTag() const {
    return m_BoxGiftModule->Box0RedTag();
}

bool MallManager::Box2RedTag() const {
    return m_BoxGiftModule->Box2Free() || ItemManager::Instance().GetItemNum(SupremeChestKeyId) > 0;
}

namespace {

// A gift that is absent or stored as null reads as a fresh default one.
struct FillEmptyGifts {
    // A template because each gift field has its own record type; the visitor passes the key too,
    // which is not needed here. Gifts already present are left as loaded.
    template <class T> void operator()(const char*, DBRef<T>& gift) const {
        if (!gift) gift = MakeDB<T>();
    }
};

// The recharge types the mall restores itself, and those of the other managers.
constexpr int DiamondType = 1;
constexpr int FirstChargeType = 2;
constexpr int RecommendType = 9;
constexpr int AdFreeType = 10;
constexpr int QuickBuyType = 13;
// First and last types bound inclusive ranges, here 14 to 18 and for the vault 21 to 23, so a new
// type inside a range is routed without a new constant.
constexpr int BattlePassFirstType = 14;
constexpr int BattlePassLastType = 18;
constexpr int WeekCardType = 19;
constexpr int MonthCardType = 20;
constexpr int VaultFirstType = 21;
constexpr int VaultLastType = 23;
constexpr int MagnetEffectType = 25;

} // namespace

MallManager::MallManager() {
    m_VideoGift = std::make_unique<VideoGiftModule>();
    m_BoxGiftModule = std::make_unique<::game::BoxGiftModule>();
    m_DiamondMall = std::make_unique<DiamonMallModule>();
    m_FirstGift = std::make_unique<FirstImpulseModule>();
    m_RecommendGift = std::make_unique<RecommendGiftModule>();
    m_AdVideoExchangeGift = std::make_unique<AdVideoExchangeGiftModule>();
    m_ExchangeModule = std::make_unique<::game::ExchangeGiftModule>();
    m_OnLineGift = std::make_unique<OnLineGiftModule>();
    // Each module gets the address of a field, not its present content. LoadData can therefore
    // assign a whole new record without binding again, but m_Record must stay in place for as long
    // as the modules live.
    m_VideoGift->Bind(&m_Record.VideoGiftInfo);
    m_BoxGiftModule->Bind(&m_Record.BoxGiftInfo);
    m_DiamondMall->Bind(&m_Record.DiamondMallInfo);
    m_FirstGift->Bind(&m_Record.FirstGiftInfo);
    m_RecommendGift->Bind(&m_Record.RecommendGiftInfo);
    m_AdVideoExchangeGift->Bind(&m_Record.AdVideoExchangeGiftInfo);
    m_ExchangeModule->Bind(&m_Record.ExchangeModule);
    m_OnLineGift->Bind(&m_Record.OnLineGiftInfo);
}

void MallManager::Init() {
    ModuleStart::LoadOrCreate<MallService>({.load = [this](std::string_view text) { LoadData(text); },
                                            .create = [this] { InitData(); },
                                            .then =
                                                [this] {
                                                    // Set before the tick below, because Update returns
                                                    // at once while this is false.
                                                    m_Init = true;
                                                    m_RecommendGift->Subscribe();
                                                    m_AdVideoExchangeGift->Subscribe();
                                                    DealData();
                                                    // The start's own tick; a module taken over from
                                                    // the cloud is written as the document held it.
                                                    if (!ModuleStart::TakingOver()) Update();
                                                },
                                            .save = [this] { return SaveData(true); }});
}

void MallManager::LoadData(std::optional<std::string_view> dataSource) {
    MallService& service = MallService::Instance();
    service.LoadData(dataSource);
    m_Record = service.Record;
    FillEmptyGifts fill;
    // Must follow the assignment above, which may bring in null gifts; the modules reach their
    // records through these same fields.
    m_Record.VisitKeys(fill);
}

void MallManager::InitData() {
    m_DiamondMall->InitData();
    m_VideoGift->InitData();
    m_OnLineGift->InitData();
    m_FirstGift->InitData();
    m_RecommendGift->InitData();
    m_AdVideoExchangeGift->InitData();
    m_BoxGiftModule->InitData();
    m_ExchangeModule->InitData();
}

void MallManager::Clear() {
    // Only the subscriptions end here: the records and m_Init stay, and a later Init subscribes
    // again.
    m_RecommendGift->Unsubscribe();
    m_AdVideoExchangeGift->Unsubscribe();
}

void MallManager::DealData() {
    m_BoxGiftModule->DealData();
}

bool MallManager::SaveData(bool updateRedTag) {
    MallService& service = MallService::Instance();
    service.Record = m_Record;
    const bool saved = service.SaveData(updateRedTag);
    // Restarts the count whoever asked for the save and whether or not it succeeded. A save made
    // at count 3 therefore puts the next periodic one five ticks later, not two.
    m_SaveTime = 0;
    return saved;
}

void MallManager::Update() {
    if (!m_Init) return;
    // Five of the eight modules are ticked; the diamond, first-charge and advertisement exchange
    // modules have no work here.
    m_OnLineGift->Update();
    m_VideoGift->Update();
    m_RecommendGift->Update();
    m_BoxGiftModule->Update();
    m_ExchangeModule->Update();
    ++m_SaveTime;
    // Ticks one to four only count and the fifth writes. SaveData sets the count back to zero, so
    // the cycle needs no reset here.
    if (m_SaveTime >= SaveEveryTicks) SaveData(false);
}

// ---- The shop as the shared forms reach it ----

void MallManager::Pay(int productId, PayCallBack callBack) {
    MallPurchaseRoad::Pay(std::to_string(productId), std::move(callBack));
}

std::string MallManager::GetGoodsPrice(int productId) const {
    return MallPurchaseRoad::GetGoodsPrice(productId);
}

int MallManager::GetAdsTicketNum() const {
    return AdsTicketManager::Instance().GetAdsTicketNum();
}

void MallManager::OpenTicketFormOrJustUse(std::function<void()> ads, std::function<void()> noAds) {
    AdsTicketManager::Instance().OpenTicketFormOrJustUse(std::move(ads), std::move(noAds), nullptr);
}

bool MallManager::HasAdRemoval() const {
    return PermanentManager::Instance().HasBuy();
}

// ---- Lost orders ----

bool MallManager::RecoverBuy(int id) {
    // Looked up outside the try, so a missing row throws to the caller instead of counting as a
    // refusal; the row must also outlive the try for the log line at the end.
    const DRRechargeLib& row = DataTableUtility::GetDRRechargeLib(id);
    bool applied = false;
    // An order whose offer cannot even be shown (a reward naming no item) is not applied either; the
    // player keeps the order instead of losing it to the error.
    try {
        switch (row.RechargeType()) {
        case DiamondType:
            applied = m_DiamondMall->RecoverBuy(row);
            break;
        case FirstChargeType:
            applied = m_FirstGift->RecoverBuy(row);
            break;
        case RecommendType:
            applied = m_RecommendGift->RecoverBuy(row);
            break;
        default:
            applied = RecoverOtherManagers(row);
            break;
        }
    } catch (const std::exception& e) {
        fw::Log::Error("MallManager.RecoverBuy: 订单{0}的商品无法发放：{1}", id, e.what());
        applied = false;
    }
    // A refusal and a caught exception both end here, so an exception leaves two lines: its
    // reason, then the order with its type.
    if (!applied)
        fw::Log::Error("MallManager.RecoverBuy: 订单{0}（充值类型{1}）未能补发，保留待重试", id,
                       row.RechargeType());
    return applied;
}

bool MallManager::RecoverOtherManagers(const DRRechargeLib& row) {
    // Order matters: the product test below comes before the type tests, so the hero pack goes to
    // its own handler whatever recharge type its row carries.
    const int type = row.RechargeType();
    // The hero gift pack is known by its product, the product of its card row.
    if (row.Id() == HeroGiftBag::ProductId()) return HeroGiftBag::RecoverBuy(row.Id());
    if (type == AdFreeType) return PermanentManager::Instance().RecoveryBuyResult(row.Id());
    if (type == QuickBuyType) return QuickBuyOrGetItemManager::Instance().RecoveryBuyResult(row.Id());
    if (type >= BattlePassFirstType && type <= BattlePassLastType)
        return BattlePassManager::Instance().RecoveryBuyResult(row.Id());
    if (type == WeekCardType || type == MonthCardType)
        return SuperCardGiftBagManager::Instance().RecoveryBuyResult(row.Id());
    if (type >= VaultFirstType && type <= VaultLastType)
        return VaultManager::Instance().RecoveryBuyResult(row.Id());
    if (type == MagnetEffectType) return MagnetEffectManager::Instance().RecoveryBuyResult(row.Id());
    // A type with no handler, such as 24, which falls between the vault and the magnet perk,
    // counts as not applied, so the caller logs it.
    return false;
}

std::vector<int> MallManager::UnrecoveredOrders() const {
    std::vector<int> ids;
    fw::SettingComponent* settings = GameEntry::Setting();
    if (settings == nullptr) return ids;
    const std::string text = settings->GetString(UnrecoveredOrdersKey);
    engine::FaultLines faults(engine::LogLevel::Error, std::string("MallManager: 设置") +
                                                           UnrecoveredOrdersKey +
                                                           "中另有{0}个订单不是商品编号，已忽略");
    // Walks the text one entry at a time. For "3001,x,1001" it reads 3001, reports entry 2 and
    // goes on to read 1001, so one bad entry does not cost the others. Empty text gives no
    // entries, and a trailing comma adds none.
    size_t at = 0;
    for (size_t entry = 1; at < text.size(); ++entry) {
        size_t comma = text.find(',', at);
        // The last entry has no comma after it, so the end of the text closes it.
        if (comma == std::string::npos) comma = text.size();
        int id = 0;
        const auto [end, ec] = std::from_chars(text.data() + at, text.data() + comma, id);
        // Both tests are needed: the error code catches text without a leading number and values
        // too large for int, while the end position catches leftovers such as "30a", where parsing
        // stops after 30.
        if (ec == std::errc() && end == text.data() + comma)
            ids.push_back(id);
        else
            faults.Add(fw::Text::Format(
                "MallManager: 设置{0}中的第{1}个订单{2}不是商品编号，已忽略", UnrecoveredOrdersKey, entry,
                engine::JsonText::Quoted(std::string_view(text).substr(at, comma - at))));
        // After the last entry this lies one past the text's size, which ends the loop.
        at = comma + 1;
    }
    return ids;
}

void MallManager::SetUnrecoveredOrders(const std::vector<int>& ids) {
    fw::SettingComponent* settings = GameEntry::Setting();
    if (settings == nullptr) {
        fw::Log::Error("MallManager: 没有设置组件，无法保留未补发的订单");
        return;
    }
    // Builds the whole list anew, replacing the stored one. An empty list is stored as empty text,
    // which reads back as no orders.
    std::string text;
    for (int id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    settings->SetString(UnrecoveredOrdersKey, text);
    // Written at once, since this setting is what remembers paid orders still owed to the player.
    settings->Save();
}

void MallManager::KeepUnrecoveredOrder(int id) {
    std::vector<int> ids = UnrecoveredOrders();
    // No check for duplicates: the ids are product numbers, so the same number twice stands for
    // two paid orders and each is retried.
    ids.push_back(id);
    SetUnrecoveredOrders(ids);
}

int MallManager::RetryUnrecoveredOrders() {
    const std::vector<int> ids = UnrecoveredOrders();
    // With nothing kept, the setting is neither rewritten nor saved.
    if (ids.empty()) return 0;
    std::vector<int> kept;
    int applied = 0;
    engine::FaultLines faults(engine::LogLevel::Error, "MallManager: 另有{0}个订单无法补发");
    for (int id : ids) {
        bool done = false;
        // RecoverBuy handles errors from granting itself but throws when the recharge row is
        // missing. Catching that here keeps the order and lets the remaining ones have their turn.
        try {
            done = RecoverBuy(id);
        } catch (const std::exception& e) {
            faults.Add(fw::Text::Format("MallManager: 订单{0}无法补发：{1}", id, e.what()));
        }
        if (done)
            ++applied;
        else
            kept.push_back(id);
    }
    // Written once after the loop, with failed orders in their old sequence. If 3001, 1001 and
    // 3001 were kept and only 1001 fails, the setting becomes "1001" and the answer is 2.
    SetUnrecoveredOrders(kept);
    return applied;
}

} // namespace game
