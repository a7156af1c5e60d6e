#pragma once
// The kinds of VIP privilege (a privilege row's PrivilegeType) and the feature each one serves.
namespace game {

enum class VipPrevilegeEnum {
    expMissionReward = 1,         // battle rewards of the mini-gun mode and its daily dungeon
    monenyMissionReward = 2,      // battle rewards of the runaway mode and its daily dungeon
    breakThroughReward = 3,       // battle rewards of the spider mode and its daily dungeon
    TrialRoadReward = 4,          // battle rewards of the road of trial and its daily dungeon
    normalMissionReward = 5,      // chapter rewards at normal difficulty
    difficultMissionReward = 6,   // chapter rewards at the other difficulty
    expMissionCount = 7,          // daily challenges of the mini-gun daily dungeon
    moneyMissionCount = 8,        // daily challenges of the runaway daily dungeon
    breakthroughMissionCount = 9, // daily challenges of the spider daily dungeon
    TrialLandCount = 10,          // daily challenges of the road of trial's dungeon and the trial land
    hangupCount = 11,             // quick hang-up uses a day
    diamondBagCount = 12,         // purchases of each ad-video gift
    boxCount = 13,                // purchases of each box gift
    dailyMissionReward = 14,      // daily-task rewards
    weeklyMissionReward = 15,     // weekly-task rewards
    AchievementReward = 16,       // achievement rewards
    SignReward = 17,              // the sign-in reward
    receiveReward = 18,           // the offline-reward collection
    hangupReward = 19,            // the quick hang-up reward
    hangupTime = 20,              // hours of offline accumulation
    speedup = 21,                 // the battle speed-up button and its factor
    normalNoAds = 22,             // no advertisements (normal chapters)
    difficultNoAds = 23,          // no advertisements (difficult chapters)
};

} // namespace game
