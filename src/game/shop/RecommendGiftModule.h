#pragma once
// The recommended timed packs (recharge type 9), sold for money. A rule of the gift-reward table opens
// its pack for a while when a hero reaches a level (kind 1), after a number of failures at a chapter
// stage (kind 2) or on a stage's pass (kind 3). An open pack carries a free bonus, claimable once per
// opening, and closes when it ends or when its last allowed purchase is made.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameEventArgs.h"
#include "framework/time/TimeSpan.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/shop/PayMallModule.h"
#include "game/shop/VORecommendGiftData.h"

namespace game {

class DRGiftReward;

class RecommendGiftModule : public PayMallModule<DBRecommendGiftInfo, VORecommendGiftData> {
public:
    static constexpr int RoleLevelKind = 1;
    static constexpr int StageFailKind = 2;
    static constexpr int StagePassKind = 3;
    // The free bonus: this much of this item.
    static constexpr int BonusItemId = 1001;
    static constexpr int BonusCount = 1000;
    static constexpr int RecommendType = 9;

    // Listens to the hero level-ups and the stage results (dropping an earlier subscription first);
    // Unsubscribe ends both.
    void Subscribe();
    void Unsubscribe();

    void Update() override;

    // The next menu opening pops the recommended gift up (cleared when it does); not saved.
    bool AutoPopup = false;
    bool HasGift() const;
    // Time until the first open gift ends; zero when none is open.
    fw::TimeSpan GetFirstTime() const;
    // One view per open offer, newest first; empty when none is open.
    std::vector<std::shared_ptr<VORecommendGiftData>> GetRecommondGiftVOData() const;
    // Opens the pack of the first rule of the kind with a condition [.., checkid, .., checkNum] (checkid
    // among its values, checkNum its second), unless that pack is bought out.
    void CheckOpenGift(int giftType, int checkNum, int checkid);
    // Raises dic[stage] by one and answers the new count.
    static int GetPassNum(DBDict<int, int>& dic, int stage);
    // Claims the free bonus of an open offer once; answers the grant, none when nothing was claimed.
    std::shared_ptr<CommonGetRewardFormData> ReceiveFreeGift(const VORecommendGiftData& data);
    // The reason label of the free bonus, and the purchase position and name of the form's buy button.
    static std::string FreeGiftLabel(int giftType, int id);
    static std::string BuyPosLabel(const VORecommendGiftData& data);
    static std::string PurNameLabel(const VORecommendGiftData& data);

    void BuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                    const std::string& purName) override;
    void RecoveryBuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                            const std::string& purName) override;

    // The first rule that opens that pack, or null.
    static const DRGiftReward* RuleOfGift(int giftId);

private:
    void OnRoleLevelUp(void* sender, const fw::GameEventArgs& e);
    void OnStagePass(void* sender, const fw::GameEventArgs& e);
    // Closes the offer when this purchase used its last allowance, and puts every reward in the grant.
    void PrepareGrant(VORecommendGiftData& view);
    static void FireRefresh();
};

} // namespace game
