/*
 * Rolls, shows and sells the offers of the exchange shops. Each saved panel maps a table row's id
 * to one rolled item; the panel initializers pass their rows through RollOffer and then spread
 * discounts with SetRandomRatio, all on the module's own random stream. The daily rebuild in
 * Update starts a new record, while a manual refresh rolls again, resets purchase counts and
 * saves. Views are built from the record on request, and Buy works on such a view, checking stock,
 * money and reward before it takes the price.
 */
#include "game/shop/ExchangeGiftModule.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/Random.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/events/DBExchangeGiftRefreshEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/relics/CardUtility.h"
#include "game/shop/MallManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"

namespace game {

namespace {

// First number of a reward entry {type, id, count}: 1 names the item itself, any other value makes
// the second number a card group.
constexpr int ItemRewardKind = 1;
constexpr const char* DataFault = "数据错误请检查！";
constexpr const char* LackKey = "text_role_1_prompt_lackitem";

const DRRechargeLib* FindRow(int id) {
    for (const DRRechargeLib* row : DataTableUtility::GetAllDRRechargeLib())
        if (row->Id() == id) return row;
    return nullptr;
}

// The card group a rolled row draws from, or 0 for a row that names its item.
int GroupOf(const DRRechargeLib& row) {
    if (row.RechargeItem().empty() || row.RechargeItem()[0].size() < 2) return 0;
    const ListInt& reward = row.RechargeItem()[0];
    return reward[0] == ItemRewardKind ? 0 : reward[1];
}

// Removes the cost, a cost of nothing being paid at once; answers whether it was paid.
bool Pay(int itemId, int cost, const std::string& reason) {
    return cost <= 0 || ItemManager::Instance().RemoveItem(itemId, cost, reason);
}

void FlyLackOfDiamonds() {
    const std::string diamond =
        ItemManager::Instance().GetItemInfo(static_cast<int>(ItemIdEnum::Diamond)).Name;
    std::string text = LocalizedText(LackKey);
    CommonUtilityUI::FlyUIText(fw::Text::Format(text, diamond));
}

// The shops roll on a random stream of their own: rolling them (at the first start, at each refresh and
// each daily rebuild) leaves the sequence of every other draw as it was. A module's stream starts from
// the global generator's state at its first roll and at each rebuild, so a seeded run rolls the same.
void Reseed(ExchangeGiftModule::RollStream& stream) {
    // Only reads the global generator, so reseeding does not advance it. The first state word
    // becomes the upper half of the seed and the second the lower half.
    const engine::RandomGenerator::State global = engine::Random::Generator().GetState();
    engine::RandomGenerator start;
    start.Seed((static_cast<uint64_t>(global[0]) << 32 | global[1]) ^ 0x9E3779B97F4A7C15ull);
    stream.state = start.GetState();
}

// Lends the global generator to roll: its state is saved, replaced by the stream's and put back
// afterwards, while the advanced state is kept for the next roll. Code inside roll that draws from
// engine::Random thus uses the stream without knowing of it.
template <class F> void OnOwnStream(ExchangeGiftModule::RollStream& stream, F&& roll) {
    // A nested call already runs on the stream; swapping again would load the older stored state
    // and repeat draws already made.
    if (stream.active) {
        roll();
        return;
    }
    if (!stream.state) Reseed(stream);
    engine::RandomGenerator& global = engine::Random::Generator();
    const engine::RandomGenerator::State saved = global.GetState();
    global.SetState(*stream.state);
    stream.active = true;
    roll();
    stream.active = false;
    stream.state = global.GetState();
    global.SetState(saved);
}

} // namespace

// The new record drops the old offers, refresh counts and purchase counts. Both rolls have to run
// before the counters are set, because they create the panels dereferenced here.
void ExchangeGiftModule::InitData() {
    Reseed(m_Rolls);
    DBData() = MakeDB<DBExchangeGiftInfo>();
    InitBlackMartketPanelData();
    InitShopPanelData();
    DBData()->TrialLandShopData->Refresh = 0;
    for (auto& [type, panel] : DBData()->RoleShopData)
        panel->Refresh = 0;
    DBData()->NextRefreshTime = GameClock::NextDayRefreshTime();
}

void ExchangeGiftModule::Update() {
    if (DBData()->NextRefreshTime < GameClock::Now()) {
        InitData();
        // Fired after InitData, so that listeners find the new offers.
        FireGiftRefresh(MallManager::ExchangeGiftType);
    }
}

// Turns a row into the item its panel sells until the next roll, replacing the previous one under
// the same row id. {1, 205, 3} stores item 205 with the number 3; {2, 40, 1} draws one card from
// group 40 and takes id and number from that card. A failure erases the row's entry, so no offer
// of an earlier roll stays behind.
void ExchangeGiftModule::RollOffer(const DRRechargeLib& row, DBExchangeRewardPanelInfo& panel) {
    if (row.RechargeItem().empty() || row.RechargeItem()[0].size() < 3) {
        fw::Log::Error("兑换商品{0}的RechargeItem不是[类型,编号,数量]", row.Id());
        panel.Items.Erase(row.Id());
        return;
    }
    const ListInt& reward = row.RechargeItem()[0];
    auto item = MakeDB<DBExchangeRewardItemInfo>();
    if (reward[0] == ItemRewardKind) {
        item->Id = reward[1];
        item->Num = reward[2];
    } else {
        const int group = reward[1];
        if (!CardUtility::HasPoolRow(group)) {
            fw::Log::Error("兑换商品{0}的卡组{1}没有玩家当前等级的卡池", row.Id(), group);
            panel.Items.Erase(row.Id());
            return;
        }
        const std::vector<VOUIItemInfo> cards = CardUtility::ExtractCard(group, 1);
        if (cards.empty()) {
            panel.Items.Erase(row.Id());
            return;
        }
        item->Id = cards.front().ID;
        item->Num = cards.front().Number();
    }
    panel.Items.InsertOrAssign(row.Id(), std::move(item));
}

void ExchangeGiftModule::InitBlackMartketPanelData() {
    OnOwnStream(m_Rolls, [this] {
        for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(RoleShopType)) {
            DBRef<DBExchangeRewardPanelInfo>& panel = DBData()->RoleShopData[row->Storetype()];
            // An existing panel is reused, which preserves its Refresh count through a manual
            // refresh.
            if (!panel) panel = MakeDB<DBExchangeRewardPanelInfo>();
            RollOffer(*row, *panel);
        }
        // Runs after all rows are rolled, since the discounts are chosen by comparing the offers
        // of a whole panel.
        for (auto& [type, panel] : DBData()->RoleShopData)
            SetRandomRatio(*panel);
    });
}

void ExchangeGiftModule::InitShopPanelData() {
    OnOwnStream(m_Rolls, [this] {
        DBRef<DBExchangeRewardPanelInfo>& panel = DBData()->TrialLandShopData;
        if (!panel) panel = MakeDB<DBExchangeRewardPanelInfo>();
        for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(TrialLandShopType))
            RollOffer(*row, *panel);
        SetRandomRatio(*panel);
    });
}

// Picks up to two offers of different items, one at HalfPrice and one at EightyPercent. The row
// SurpriseOfferId counts toward the minimum of three offers but is kept out of the choice.
void ExchangeGiftModule::SetRandomRatio(DBExchangeRewardPanelInfo& panel) {
    if (panel.Items.Size() < 3) return;
    std::vector<std::pair<int, DBExchangeRewardItemInfo*>> list;
    for (auto& [rowId, item] : panel.Items) {
        if (item) item->Ratio = 0.f;
        if (rowId != SurpriseOfferId && item) list.emplace_back(rowId, item.get());
    }
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    const size_t i = static_cast<size_t>(engine::Random::Range(0, count));
    size_t j = static_cast<size_t>(engine::Random::Range(0, count));
    // Covers both a repeated index and two rows that sell the same item. With items 7, 7, 9 and i
    // = 0, j = 1, the search passes over index 1 and settles on 2; a j equal to the list size
    // means none was found.
    if (list[i].second->Id == list[j].second->Id) {
        // The second discount goes to the first other offer of another reward item; without one only
        // the first offer is discounted.
        j = list.size();
        for (size_t k = 0; k < list.size(); ++k)
            if (list[k].first != list[i].first && list[k].second->Id != list[i].second->Id) {
                j = k;
                break;
            }
    }
    list[i].second->Ratio = HalfPrice;
    if (j < list.size()) list[j].second->Ratio = EightyPercent;
}

std::vector<std::shared_ptr<VOExchangeGiftData>>
ExchangeGiftModule::GetVOExchangeData(const DBExchangeRewardPanelInfo& panel) {
    std::vector<std::shared_ptr<VOExchangeGiftData>> views;
    for (const auto& [rowId, item] : panel.Items) {
        const DRRechargeLib* row = FindRow(rowId);
        if (row == nullptr || !item) {
            // A saved offer whose row left the table is no longer sold.
            fw::Log::Warning("兑换商品{0}已不在充值表中", rowId);
            continue;
        }
        auto view = std::make_shared<VOExchangeGiftData>();
        view->Init(*row, *item);
        views.push_back(std::move(view));
    }
    return views;
}

std::vector<std::shared_ptr<VOExchangePanelInfo>> ExchangeGiftModule::GetRoleShopRoleVOData() const {
    // The fixed offers grouped by Storetype in order of first appearance, each group in table order.
    std::vector<std::pair<int, std::vector<std::shared_ptr<VOExchangeGiftData>>>> fixed;
    for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(FixedShopType)) {
        auto group = fixed.begin();
        while (group != fixed.end() && group->first != row->Storetype())
            ++group;
        // insert may move the storage, so group is taken from its result and not from the old
        // iterator.
        if (group == fixed.end()) group = fixed.insert(fixed.end(), {row->Storetype(), {}});
        auto view = std::make_shared<VOExchangeGiftData>();
        view->Init(*row, 0.f);
        group->second.push_back(std::move(view));
    }
    std::vector<std::shared_ptr<VOExchangePanelInfo>> panels;
    if (DBData()) {
        for (const auto& [type, panel] : DBData()->RoleShopData) {
            if (!panel) continue;
            panels.push_back(std::make_shared<VOExchangePanelInfo>(GetVOExchangeData(*panel), RoleShopType,
                                                                   type, panel->Refresh));
            ChangeIcon(panels);
        }
    }
    for (auto& [type, list] : fixed)
        panels.push_back(std::make_shared<VOExchangePanelInfo>(std::move(list), FixedShopType, type, 0));
    return panels;
}

std::shared_ptr<VOExchangePanelInfo> ExchangeGiftModule::GetTrialLandShopVOData() const {
    const DBExchangeRewardPanelInfo* panel =
        DBData() && DBData()->TrialLandShopData ? DBData()->TrialLandShopData.get() : nullptr;
    // The caller gets an empty panel instead of null.
    if (panel == nullptr)
        return std::make_shared<VOExchangePanelInfo>(std::vector<std::shared_ptr<VOExchangeGiftData>>{},
                                                     TrialLandShopType, TrialLandPanelType, 0);
    return std::make_shared<VOExchangePanelInfo>(GetVOExchangeData(*panel), TrialLandShopType,
                                                 TrialLandPanelType, panel->Refresh);
}

// Looks at the first panel only, so repeated calls while panels are being added write the same
// values again. The reward keeps its ID; what changes is its display, including the name that Buy
// puts into its reason text.
void ExchangeGiftModule::ChangeIcon(std::vector<std::shared_ptr<VOExchangePanelInfo>>& panels) {
    if (panels.empty() || !panels.front() || panels.front()->GiftList.empty()) return;
    const std::shared_ptr<VOExchangeGiftData>& offer = panels.front()->GiftList.front();
    if (!offer || offer->Id != SurpriseOfferId) return;
    for (VOUIItemInfo& reward : offer->RewardInfoList) {
        if (reward.ID != DisguisedItem) continue;
        reward.Icon = DataTableUtility::UiItemUrl("Icon_Prop", "icon_item_" + std::to_string(DisguiseItem));
        reward.ItemName = Localized("text_name_item_" + std::to_string(DisguiseItem));
        reward.ItemDes = Localized("text_des_item_" + std::to_string(DisguiseItem));
        reward.ShowNumber = 1;
        return;
    }
}

// The number of refreshes already made sets the price: the first is free, the next costs
// RefreshStep, the one after twice that. The count may still equal RoleShopRefreshLimit, so a
// limit of 3 would allow four refreshes, one free and three paid, until InitData resets it.
void ExchangeGiftModule::RefreshBlackMartketGift(const VOExchangePanelInfo& data) {
    DBRef<DBExchangeRewardPanelInfo>* panel = DBData()->RoleShopData.Find(data.PanelType);
    if (panel == nullptr || !*panel) {
        // A panel the record does not hold: refused, nothing changes.
        fw::Log::Error(DataFault);
        return;
    }
    const int r = (*panel)->Refresh;
    if (r > RoleShopRefreshLimit) return;
    if (r >= 1) {
        const int cost = r * RefreshStep;
        if (!ItemManager::Instance().IsEnoughItem(ItemIdEnum::Diamond, cost)) {
            FlyLackOfDiamonds();
            return;
        }
        // The count is raised and the offers are rolled only after the diamonds are gone, so a
        // failed removal leaves the panel as it was.
        if (!Pay(static_cast<int>(ItemIdEnum::Diamond), cost, "角色强化商品刷新")) return;
    }
    (*panel)->Refresh = r + 1;
    InitBlackMartketPanelData();
    RestSurplus(data);
}

// Priced like the role shop, but a lack of diamonds calls toShop, if given, instead of showing a
// message, and a missing panel is created instead of refused.
void ExchangeGiftModule::RefreshShopGift(const VOExchangePanelInfo& data,
                                         const std::function<void()>& toShop) {
    DBRef<DBExchangeRewardPanelInfo>& panel = DBData()->TrialLandShopData;
    if (!panel) panel = MakeDB<DBExchangeRewardPanelInfo>();
    const int r = panel->Refresh;
    if (r > TrialLandRefreshLimit) return;
    if (r >= 1) {
        const int cost = r * RefreshStep;
        if (!ItemManager::Instance().IsEnoughItem(ItemIdEnum::Diamond, cost)) {
            if (toShop) toShop();
            return;
        }
        if (!Pay(static_cast<int>(ItemIdEnum::Diamond), cost, "试炼积分刷新")) return;
    }
    panel->Refresh = r + 1;
    InitShopPanelData();
    RestSurplus(data);
}

// Makes the offers in the view purchasable again; one without an entry in PurchasedDic has nothing
// to reset.
void ExchangeGiftModule::RestSurplus(const VOExchangePanelInfo& data) {
    for (const std::shared_ptr<VOExchangeGiftData>& offer : data.GiftList)
        if (offer)
            if (int* count = DBData()->PurchasedDic.Find(offer->Id)) *count = 0;
    FireGameEvent(nullptr, DBExchangeGiftRefreshEvent::Create(data.ShopType, data.PanelType));
    SaveData();
}

// Only the rolled shops are tested for a pool; fixed offers, rows that name their item and ids
// without a row go straight to CanGrant.
bool ExchangeGiftModule::CanBuy(const VOExchangeGiftData& data) {
    if (data.Type == RoleShopType || data.Type == TrialLandShopType) {
        if (const DRRechargeLib* row = FindRow(data.Id)) {
            const int group = GroupOf(*row);
            if (group != 0 && !CardUtility::HasPoolRow(group)) {
                fw::Log::Error("兑换商品{0}的卡组{1}没有玩家当前等级的卡池，未扣除价格", data.Id, group);
                return false;
            }
        }
    }
    return CanGrant(data);
}

void ExchangeGiftModule::Buy(const std::shared_ptr<VOExchangeGiftData>& data) {
    if (!data || data->Surplus < 1) return;
    std::string text = data->MoneyId == static_cast<int>(ItemIdEnum::Diamond) ? "英雄强化商店"
                       : data->MoneyId == static_cast<int>(ItemIdEnum::Gold)  ? "试炼商店"
                                                                              : "xx兑换";
    const int price = static_cast<int>(data->Price);
    // A lack of money is reported through BuyResult, whereas a failed CanBuy or Pay ends the
    // purchase without it.
    if (!ItemManager::Instance().IsEnoughItem(data->MoneyId, price)) {
        BuyResult(false, data, "", text, "商店", text);
        return;
    }
    // The reward is resolved before the price is taken: an offer that cannot be granted costs nothing.
    if (!CanBuy(*data)) return;
    for (const VOUIItemInfo& reward : data->RewardInfoList)
        text += reward.ItemName + "*" + std::to_string(reward.Number());
    // The text is complete by now, so the removal of the price and the result carry the same
    // reason: the shop's label, then each reward as name*number.
    if (!Pay(data->MoneyId, price, text)) return;
    BuyResult(true, data, "", text, "商店", text);
}

} // namespace game
