#pragma once
// The chests (recharge type 12): the free chest (index 0), the classic (1) and the supreme (2), with
// their daily extra draws and refresh times.
//
// An opening draws its cards from the chest's card group; every tenth opening of the classic or the
// supreme chest draws from the guaranteed group (the group times ten), and each opening offers one of
// the day's extra hero-fragment draws from the group times a hundred. Both groups are looked up before
// the advertisement, the key, the currency or the free opening is used: a chest whose pool is missing
// for the player's level logs an error and is neither paid, counted nor shown.
#include <memory>
#include <string>
#include <vector>

#include "game/shop/MallModuleBase.h"
#include "game/shop/VOBoxGiftData.h"

namespace game {

class DRRechargeLib;

class BoxGiftModule : public MallModuleBase<DBBoxGiftInfo, VOBoxGiftData> {
public:
    // Openings between two draws from the guaranteed group, and its factor on the chest's group.
    static constexpr int GuaranteeEvery = 10;
    static constexpr int GuaranteedGroupFactor = 10;
    // The factor of the extra hero-fragment draw's group.
    static constexpr int ExtraGroupFactor = 100;
    // The advertisement position of the free chest.
    static constexpr int FreeChestAdPos = 1002;

    void InitData() override;
    void Update() override;
    // Every chest row has its daily extra draws.
    void DealData();

    static std::vector<const DRRechargeLib*> ChestRows();

    // The three chests in table order.
    std::vector<ViewRef> GetVOInfo() const;
    // The free chest by an advertisement, or by a ticket when useTicket.
    void BuyBox0(ViewRef data, bool useTicket);
    // The classic chest, paid in its view's currency (or key).
    void BuyBox1(ViewRef data);
    // The supreme chest: free once its time has come, otherwise paid as the classic one.
    void BuyBox2(ViewRef data);
    void BuySuccess(ViewRef vo, const std::string& buyPos, const std::string& purType,
                    const std::string& purName) override;
    // Openings of the chest at that position since its last guaranteed draw.
    int GetBoxGiftBuyCount(int index) const;
    // The card group the next opening of that chest draws from.
    int NextGroup(const VOBoxGiftData& data) const;

    // The free chest's cool-down has passed and the table's openings of the day are not used up.
    bool Box0RedTag() const;
    // The supreme chest opens free now.
    bool Box2Free() const;

private:
    // Whether the next opening's group and the extra draw's group have a pool at the player's level;
    // logs the missing one naming the chest row and the group.
    bool CanDraw(const VOBoxGiftData& data) const;
    bool Pay(const VOBoxGiftData& data, const std::string& reason);
    // One extra hero-fragment draw of that chest, counted against the day's.
    VOUIItemInfo ExtraDraw(int chestId, int group);
    void AfterFreeOpening(const VOBoxGiftData& data, bool success, int surplusAbove);
};

} // namespace game
