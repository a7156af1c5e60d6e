#pragma once
// What the red-dot checks ask the features, one question per member. The members answer from the
// feature managers; a test (or a feature that is not a manager yet) answers them itself by overriding.
#include <string>
#include <vector>

namespace game {

class RedTagSources {
public:
    // The growth steps of a hero and its weapon that the hero dots show.
    enum class RoleStep { StarUp, Breakthrough, WeaponLevelUp, WeaponBreakthrough, WeaponStarUp };

    virtual ~RedTagSources() = default;

    // ---- Heroes, items and relics ----
    // Every usable hero in table order; a hero's place is its red-dot index.
    virtual std::vector<int> AllRoleIds() const;
    // The heroes the player owns.
    virtual std::vector<int> OwnedRoleIds() const;
    // Heroes got during this run and not looked at yet.
    virtual std::vector<int> NewRoleIds() const;
    virtual bool IsCanRoleLevelUp(int roleId) const;
    // The step would succeed now.
    virtual bool IsCanRoleStep(RoleStep step, int roleId) const;
    // The locked hero can be unlocked with its cost.
    virtual bool CanRoleUnlock(int roleId) const;
    virtual std::vector<int> RelicLevelUpRoleIds() const;
    virtual bool RoleIsRelicWear(int roleId) const;
    virtual bool ShowRelicTalentRedtag(int roleId, int talentType) const;
    virtual bool HasRelicBoxKey() const;
    virtual bool HasSelectBox() const;

    // ---- Shop ----
    virtual bool IsShopUnlock() const;
    virtual bool VideoGiftHasRed(int giftId) const;
    // The online gift can be collected.
    virtual bool OnLineGiftHasRed() const;
    // The free, classic and supreme chests.
    virtual bool FreeChestRedTag() const;
    virtual bool ClassicChestRedTag() const;
    virtual bool SupremeChestRedTag() const;
    // Pass kinds: 1 star, 2 growth fund, 3 breakthrough, 4 skill. The growth fund has no unlock.
    virtual bool IsBattlePassUnlock(int passKind) const;
    virtual bool BattlePassFreeGift(int passKind) const;
    virtual bool BattlePassGiftCollect(int passKind) const;
    virtual bool VaultGiftCollect() const;
    // Slot 0 the card packs, 1 the hero packs.
    virtual bool SuperCardFreeGift(int slot) const;
    virtual bool SuperCardGiftCollect() const;
    // The bool setting is on and now is later than the date stored under the date key.
    virtual bool SettingDatePassed(const std::string& flagKey, const std::string& dateKey) const;
    virtual bool VipDailyPack() const;
    virtual bool BenefitPackageFreeGift() const;
    virtual bool MagnetFreeGift() const;

    // ---- Activities ----
    virtual bool HasDailyTaskReward() const;
    virtual bool HasWeekTaskReward() const;
    virtual bool HasAchieveTaskReward() const;
    virtual bool DailyMissionRedTag() const;
    virtual bool IsTodaySigned() const;
    virtual bool SevenDayRewardReady() const;
    virtual bool MonsterManualRedTag() const;
    virtual bool OffLineQuickHangUp() const;
    virtual bool OffLineTimeBuiltUp() const;
    virtual bool SurviveWayRedTag() const;
    virtual bool IsTrialLandShopUnlock() const;
    virtual bool TrialLandDailyReward() const;
    virtual bool TrialLandHelpReward() const;
    virtual bool TrialLandChallengeLeft() const;
};

} // namespace game
