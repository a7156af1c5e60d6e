#pragma once
// The game's functions as the menu buttons, the player-level rewards and the guide targets name them,
// and the function levels a player-level reward can raise. Their numbers name their icons.
namespace game {

enum class FuncitonBtnEnum {
    Normal = 0,
    Mall = 1,
    Relic = 2,
    Task = 3,
    Signin = 4,
    Role = 5,
    Adventure = 6,
    OffLneReward = 7,
    DiffChapter = 8,
    RemoveAd = 9,
    SuperCard = 10,
    Fund = 11,
    BattlePass = 12,
    SurviveWay = 13,
    DaisyGift = 14,
    MiniGunModel = 15,
    RunAwayModel = 16,
    SpiderModel = 17,
    RoadOfTrailModel = 18,
    Vault = 19,
    Weapon = 20,
    LushBenefitPackage = 21,
    SevenDayAds = 22,
    HeroPackage = 23
};

enum class FunctionLevelEnum { None = 0, TaskLevel = 1 };

} // namespace game
