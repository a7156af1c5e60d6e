#pragma once
// What the change events carry besides the database records. The view records and the reward-form
// data belong to the features and forms that build them; the events only hold them by reference, so
// they are declared here and defined by their owners.
namespace game {

// The data of the reward form (the rewards to show).
class CommonGetRewardFormData;
// The shop's commodity view record.
class VOMallBaseInfo;
// The hero and weapon view records, and the attribute record of a hero.
class VONewRoleInfo;
class VONewWeaponInfo;
class VOAttributeInfo;
// The relic box's pop-up view record and one addition of relics.
class VORelicGetPopupInfo;
class AddRelicData;
// One reward of a player level-up.
class VOPlayerUpgradeReward;

// The kinds of advertisement.
enum class AdType {
    None = 0,
    BannerAd = 1,
    InterstitialAd = 2,
    RewardedInterstitialAd = 3,
    RewardedAd = 4,
    OpenAd = 5
};

// What happened to a vault.
enum class VaultEventType { None = 0, FreeGift = 1, BuyVault = 2, VaultEnd = 3 };

// What happened to a skill chip.
enum class ChipNotifyEnum { NONE = 0, BUY = 1, EQUIPMENT = 2, UNINSTALL = 3 };

} // namespace game
