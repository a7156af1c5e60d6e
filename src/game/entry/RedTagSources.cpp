/*
 * Answers each red-dot question by passing it to the feature manager that knows, and keeps no
 * state of its own, so every answer is as fresh as the manager's. Most members are a single
 * forwarded call; the others translate a step, pass kind or slot into the manager's own terms, or
 * compare a stored date with the clock. The checks in RedTagComponent call these members during a
 * refresh, and Init also reads the hero list to number the hero tags.
 */
#include "game/entry/RedTagSources.h"

#include <optional>

#include "engine/core/JsonText.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/time/DateTime.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/MonsterManualManager.h"
#include "game/activities/OffLineRewardManager.h"
#include "game/activities/SevenDayAdRewardManager.h"
#include "game/activities/SigninManager.h"
#include "game/activities/SurviveWayManager.h"
#include "game/activities/TaskManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/relics/RelicManager.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/LushBenefitPackageManager.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "game/shop/VaultManager.h"
#include "game/shop/VipManager.h"

namespace game {

// The order matters as well as the content: the first id gets the tags 10000 + k, the second 20000
// + k. A changed order without a new Init would light another hero's dots.
std::vector<int> RedTagSources::AllRoleIds() const {
    // Before the hero table is loaded there are no heroes (and the list is read once it is).
    if (DataTableUtility::Table<DRNewRoleBase>() == nullptr) return {};
    return NewRoleManager::Instance().GetAllRoleId();
}

// The ids are the keys of the unlocked-hero collection. Their order is not the red-dot index, so
// callers look up each hero's place in AllRoleIds.
std::vector<int> RedTagSources::OwnedRoleIds() const {
    return NewRoleManager::Instance().GetAllUnlockRoles().Keys();
}

std::vector<int> RedTagSources::NewRoleIds() const {
    return NewRoleManager::Instance().GetNewRoleIdList();
}

bool RedTagSources::IsCanRoleLevelUp(int roleId) const {
    return NewRoleManager::Instance().IsCanRoleLevelUp(roleId);
}

// Folds five different tries into one yes or no. The detailed result and the message are dropped,
// since a dot only needs to know whether the step would work.
bool RedTagSources::IsCanRoleStep(RoleStep step, int roleId) const {
    const NewRoleManager& roles = NewRoleManager::Instance();
    // The calls require somewhere to put a message; nothing reads it here.
    std::string msg;
    // Starting from None makes a step without a case below answer false.
    RoleTryUpResultEnum result = RoleTryUpResultEnum::None;
    switch (step) {
    case RoleStep::StarUp:
        result = roles.IsCanRoleStarUp(roleId, msg);
        break;
    case RoleStep::Breakthrough:
        result = roles.IsCanRoleBreakThrough(roleId, msg);
        break;
    case RoleStep::WeaponLevelUp:
        result = roles.IsCanWeaponLevelUp(roleId, msg);
        break;
    case RoleStep::WeaponBreakthrough:
        result = roles.IsCanWeaponBreakThrough(roleId, msg);
        break;
    case RoleStep::WeaponStarUp:
        result = roles.IsCanWeaponStarUp(roleId, msg);
        break;
    }
    // Every result other than Success counts as no, whatever the reason.
    return result == RoleTryUpResultEnum::Success;
}

// Like the steps above, this needs a message argument whose text is not used.
bool RedTagSources::CanRoleUnlock(int roleId) const {
    std::string msg;
    return NewRoleManager::Instance().CheckRoleUnLuck(roleId, msg);
}

std::vector<int> RedTagSources::RelicLevelUpRoleIds() const {
    return RelicManager::Instance().GetCanRelicLevelUpRoleList();
}

bool RedTagSources::RoleIsRelicWear(int roleId) const {
    return RelicManager::Instance().RoleIsRelicWear(roleId);
}

// The type arrives as an int made from RelicTalentTypeEnum and is passed on unchanged, so the
// enum's values must match what the relic manager expects.
bool RedTagSources::ShowRelicTalentRedtag(int roleId, int talentType) const {
    return RelicManager::Instance().ShowRelicTalentRedtag(roleId, talentType);
}

bool RedTagSources::HasRelicBoxKey() const {
    return RelicManager::Instance().HasRelicBoxKey();
}

bool RedTagSources::HasSelectBox() const {
    return ItemManager::Instance().HasSelectBox();
}

// The shop checks ask this first and skip their second question when it is false.
bool RedTagSources::IsShopUnlock() const {
    return FunctionUnlockManager::Instance().IsShopUnlock();
}

bool RedTagSources::VideoGiftHasRed(int giftId) const {
    return MallManager::Instance().VideoGiftHasRed(giftId);
}

bool RedTagSources::OnLineGiftHasRed() const {
    return MallManager::Instance().OnLineGiftHasRed();
}

// The manager numbers its chests: 0 is the free one here, 1 the classic and 2 the supreme.
// Swapping two numbers would light the wrong chest's tag.
bool RedTagSources::FreeChestRedTag() const {
    return MallManager::Instance().Box0RedTag();
}

bool RedTagSources::ClassicChestRedTag() const {
    return MallManager::Instance().Box1RedTag();
}

bool RedTagSources::SupremeChestRedTag() const {
    return MallManager::Instance().Box2RedTag();
}

// Each pass kind has its own unlock, so the number is turned into the matching call.
bool RedTagSources::IsBattlePassUnlock(int passKind) const {
    const FunctionUnlockManager& unlocks = FunctionUnlockManager::Instance();
    switch (passKind) {
    case 1:
        return unlocks.IsBattlePass_Star_Unlock();
    case 3:
        return unlocks.IsBattlePass_BreakThrough_Unlock();
    case 4:
        return unlocks.IsBattlePass_Skill_Unlock();
    // Kind 2 ends up here, as does any number without a case: without an unlock of its own, a pass
    // counts as open.
    default:
        return true;
    }
}

// The kind goes through unchanged, so the manager and the checks must use the same numbers.
bool RedTagSources::BattlePassFreeGift(int passKind) const {
    return BattlePassManager::Instance().HasFreeGift(passKind);
}

bool RedTagSources::BattlePassGiftCollect(int passKind) const {
    return BattlePassManager::Instance().HasGiftCollect(passKind);
}

bool RedTagSources::VaultGiftCollect() const {
    return VaultManager::Instance().HasGiftCollect();
}

// The manager takes a bool where the checks use a slot: slot 1 becomes true, and slot 0 or any
// other number becomes false.
bool RedTagSources::SuperCardFreeGift(int slot) const {
    return SuperCardGiftBagManager::Instance().HasFreeGift(slot == 1);
}

// Takes no slot, unlike the free gift; the checks use it only for the card packs.
bool RedTagSources::SuperCardGiftCollect() const {
    return SuperCardGiftBagManager::Instance().HasGiftCollect();
}

// Answers yes only if every condition holds: both components exist, the flag is on, a date is
// stored, it can be read, and it lies in the past. Anything else leaves the dot off.
bool RedTagSources::SettingDatePassed(const std::string& flagKey, const std::string& dateKey) const {
    fw::SettingComponent* settings = GameEntry::Setting();
    DateTimeComponent* clock = GameEntry::DateTime();
    // The null tests come first because the flag is read through the settings pointer. A flag that
    // was never stored reads as false.
    if (settings == nullptr || clock == nullptr || !settings->GetBool(flagKey, false)) return false;
    // A missing date reads as now, which is not later than now.
    if (!settings->Has(dateKey)) return false;
    const std::string text = settings->GetString(dateKey);
    const std::optional<fw::DateTime> date = fw::DateTime::ParseInvariant(text);
    // Unreadable text is reported and counts as not passed. The text is logged with the key, so
    // the bad setting can be found; the warning comes again with each refresh that asks while the
    // text stays.
    if (!date) {
        fw::Log::Warning("红点: the setting '{0}' is not a date: {1}.", dateKey,
                         engine::JsonText::Quoted(text));
        return false;
    }
    // Strictly later: with noon stored, the answer is still no at noon exactly and becomes yes
    // just after it.
    return clock->GetTimeNow() > *date;
}

bool RedTagSources::VipDailyPack() const {
    return VipManager::Instance().IsShowRedtag_Daily();
}

bool RedTagSources::BenefitPackageFreeGift() const {
    return LushBenefitPackageManager::Instance().HasFreeGift();
}

bool RedTagSources::MagnetFreeGift() const {
    return MagnetEffectManager::Instance().HasFreeGift();
}

bool RedTagSources::HasDailyTaskReward() const {
    return TaskManager::Instance().HasDailyTaskReward();
}

bool RedTagSources::HasWeekTaskReward() const {
    return TaskManager::Instance().HasWeekTaskReward();
}

bool RedTagSources::HasAchieveTaskReward() const {
    return TaskManager::Instance().HasAchieveTaskReward();
}

bool RedTagSources::DailyMissionRedTag() const {
    return DailyMissionManager::Instance().CheckDailyMissionRedTag();
}

// True means that today is done, so the sign-in check negates it to light the dot.
bool RedTagSources::IsTodaySigned() const {
    return SigninManager::Instance().GetIsTodaySigned();
}

bool RedTagSources::SevenDayRewardReady() const {
    return SevenDayAdRewardManager::Instance().HasCanGetReward();
}

bool RedTagSources::MonsterManualRedTag() const {
    return MonsterManualManager::Instance().HasRedTagForManualBtn();
}

// This and the next member ask the same manager two separate questions. This answer drives two
// tags, the next one a single tag.
bool RedTagSources::OffLineQuickHangUp() const {
    return OffLineRewardManager::Instance().HasRedTag();
}

bool RedTagSources::OffLineTimeBuiltUp() const {
    return OffLineRewardManager::Instance().HasRedTag_1();
}

bool RedTagSources::SurviveWayRedTag() const {
    return SurviveWayManager::Instance().HasRedTag();
}

// The trial-land check asks this before its three questions. On false it returns early and none of
// them is asked.
bool RedTagSources::IsTrialLandShopUnlock() const {
    return FunctionUnlockManager::Instance().IsTrialLandShopUnlock();
}

bool RedTagSources::TrialLandDailyReward() const {
    return TrialLandManager::Instance().DailyRewardRedTag();
}

bool RedTagSources::TrialLandHelpReward() const {
    return TrialLandManager::Instance().HelpRewardRedTag();
}

// The manager's method name is spelled this way, so a search for it must use the same spelling.
bool RedTagSources::TrialLandChallengeLeft() const {
    return TrialLandManager::Instance().HasChalleng();
}

} // namespace game
