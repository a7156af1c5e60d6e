#pragma once
// The trial land as its forms show it: the main view and the daily and help rewards (the monster-group
// choices of a layer are the battle's, battle/roadoftrial/).
#include <memory>
#include <string>
#include <vector>

#include "game/battle/roadoftrial/VOTrialLandMonsterSelectInfo.h"
#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/shop/VOExchangeGiftData.h"

namespace game {

struct VOTrialLandInfo {
    int DailyID = 0;
    int CurrentLayer = 0;
    // The top layer of the current difficulty.
    int TotalLayer = 0;
    int CurrentChallengeNumber = 0;
    int TotalChallengeNumber = 0;
    bool Pass = false;
    // "{chapter}-{stage}" of the stage that opens the next difficulty; set only while held at the top
    // of a difficulty that has a next one.
    std::string NextLayerUnlockStage;
    std::shared_ptr<VOExchangePanelInfo> ShopData;
};

struct VOTrialLandDailyRewardItemInfo {
    static constexpr int Claimed = 0;
    static constexpr int Claimable = 1;
    static constexpr int Locked = 2;

    int Id = 0;
    int Layer = 0;
    int Status = Locked;
    int GiftIconId = 0;
    std::vector<std::vector<int>> LayerReward;
    std::vector<VOUIItemInfo> RewardInfo;
};

struct VOTrialLandDailyRewardInfo {
    std::vector<VOTrialLandDailyRewardItemInfo> DailyReward;
    // The layer passed today.
    int CurrentLayer = 0;
    // The layer of the difficulty's last daily reward.
    int TotalLayer = 0;
    bool HasReward = false;
};

struct VOTrialLandHelpRewardItemInfo {
    static constexpr int NotReached = 0;
    static constexpr int OnSale = 1;
    static constexpr int SoldOut = 3;

    int Id = 0;
    int Layer = 0;
    int OriginalPrice = 0;
    int CurrentPrice = 0;
    int RewardStatus = NotReached;
    std::vector<VOUIItemInfo> Reward;
};

struct VOTrialLandHelpRewardInfo {
    int HighestLayer = 0;
    int TotalLayer = 0;
    std::vector<VOTrialLandHelpRewardItemInfo> Rewards;
    // Items reached, plus the share of the way from the last reached item to the next.
    float Progress = 0.f;
};

} // namespace game
