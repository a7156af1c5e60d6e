#pragma once
// The exchange shops, where goods are bought with items already held: the hero-strengthening shop's
// panels (recharge type 5) and the trial-land shop (type 6), rolled once a day and on each paid
// refresh, each panel with two random discounts; and the hero shop's fixed panels (type 4), built from
// the table whenever asked. Everything is rebuilt at the daily refresh moment.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Random.h"
#include "game/shop/MallModuleBase.h"
#include "game/shop/VOExchangeGiftData.h"

namespace game {

class DRRechargeLib;

class ExchangeGiftModule : public MallModuleBase<DBExchangeGiftInfo, VOExchangeGiftData> {
public:
    // The random stream the shops roll on: its state between rolls and whether a roll runs on it.
    struct RollStream {
        std::optional<engine::RandomGenerator::State> state;
        bool active = false;
    };

    static constexpr int FixedShopType = 4;
    static constexpr int RoleShopType = 5;
    static constexpr int TrialLandShopType = 6;
    static constexpr int TrialLandPanelType = 12;
    // The surprise offer: never discounted, and shown in disguise as the first offer of the first panel.
    static constexpr int SurpriseOfferId = 10302;
    static constexpr int DisguisedItem = 1002;
    static constexpr int DisguiseItem = 7001;
    static constexpr float HalfPrice = 0.5f;
    static constexpr float EightyPercent = 0.8f;
    // Refreshes cost their count times this many diamonds; past the limits a refresh does nothing.
    static constexpr int RefreshStep = 10;
    static constexpr int RoleShopRefreshLimit = 5;
    static constexpr int TrialLandRefreshLimit = 9;

    // A fresh record: every panel rolled, no purchases and no refreshes, the next refresh moment.
    void InitData() override;
    // At the daily refresh moment, rebuilds everything and announces the exchange gifts' refresh.
    void Update() override;

    // Re-rolls every hero-strengthening panel (type 5 rows, grouped by Storetype) and its discounts.
    void InitBlackMartketPanelData();
    // Re-rolls the trial-land shop (type 6 rows) and its discounts.
    void InitShopPanelData();
    // One offer at half price and another, of a different reward item, at 80 per cent, in a panel of
    // three offers or more; the surprise offer is never one of them.
    static void SetRandomRatio(DBExchangeRewardPanelInfo& panel);

    // The hero-strengthening panels in stored order, then one fixed panel per Storetype of the type 4
    // rows.
    std::vector<std::shared_ptr<VOExchangePanelInfo>> GetRoleShopRoleVOData() const;
    // The trial-land shop's panel (shop type 6, panel type 12).
    std::shared_ptr<VOExchangePanelInfo> GetTrialLandShopVOData() const;

    // The paid refresh of a hero-strengthening panel: free once a day, then 10 to 50 diamonds; all such
    // panels are re-rolled, but only this one's refreshes advance and its purchases reset.
    void RefreshBlackMartketGift(const VOExchangePanelInfo& data);
    // The trial-land shop's refresh: free once a day, then 10 to 90 diamonds; short of diamonds it runs
    // toShop when given.
    void RefreshShopGift(const VOExchangePanelInfo& data, const std::function<void()>& toShop = {});
    // Zeroes today's purchases of the panel's offers, announces the panel's refresh and saves the mall.
    void RestSurplus(const VOExchangePanelInfo& data);

    // Buys an offer with its currency: refused, changing nothing, when none is left today, the price is
    // not held or its reward cannot be granted.
    void Buy(const std::shared_ptr<VOExchangeGiftData>& data);

    // The disguise of the surprise offer: when the first offer of the first panel is that offer, its
    // diamonds show as one item 7001 (the real item and amount stay for the purchase).
    static void ChangeIcon(std::vector<std::shared_ptr<VOExchangePanelInfo>>& panels);

private:
    // Rolls a type 5 or 6 row into the panel: an item row as it is, a card-group row by one draw. A group
    // without a pool for the player's level logs an error naming row and group, and the offer is left
    // out.
    static void RollOffer(const DRRechargeLib& row, DBExchangeRewardPanelInfo& panel);
    // The views of a panel's saved offers, in stored order.
    static std::vector<std::shared_ptr<VOExchangeGiftData>>
    GetVOExchangeData(const DBExchangeRewardPanelInfo& panel);
    // Whether the offer's reward can be granted now: a card-group row needs its pool for the player's
    // level, every reward its item; a fault is logged naming row and group or item.
    static bool CanBuy(const VOExchangeGiftData& data);

    RollStream m_Rolls;
};

} // namespace game
