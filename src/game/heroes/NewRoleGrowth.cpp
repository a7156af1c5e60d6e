// Hero and weapon growth: level steps and breakthroughs paid in items (or bought for money), star
// phases paid in fragments, and the breakthrough rewards. Every check answers a RoleTryUpResultEnum
// with its message; every step runs its check, removes its cost in list order, reports the step,
// saves and fires its event. A refusal removes nothing.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EnumTraits.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/DataTableException.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/heroes/HeroRules.h"
#include "game/database/events/DBReceiveBreakthroughRewardEvent.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/database/events/DBRoleStarUpEvent.h"
#include "game/database/events/DBRoleWeaponLevelUpEvent.h"
#include "game/database/events/DBRoleWeaponStarUpEvent.h"
#include "game/heroes/IHeroGrowthServices.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/RewardUtility.h"

namespace game {

namespace {

using Cost = std::vector<std::vector<int>>;
using Result = RoleTryUpResultEnum;

// This and the next two are localization keys that go through Localized before they are shown,
// while the three texts after them are put into msg as they stand. Passing a key to msg directly
// would show the key itself.
constexpr const char* LevelLimitKey = "text_role_1_prompt_starup";
constexpr const char* StarMaxKey = "text_role_1_prompt_starmax";
// Its text is formatted with the name of the missing item as argument 0, so the localized string
// needs a place for it.
constexpr const char* LackKey = "text_role_1_prompt_lackitem";
constexpr const char* RoleLockText = "角色未解锁！";
constexpr const char* NotBreakthroughText = "Role Can't Be Strong！";
constexpr const char* WeaponLockText = "武器养成未解锁";
// The kinds and steps of the upgrade report.
constexpr int HeroReport = 1;
// The kind decides what the description id in ReportStep means: the hero id again for a hero step,
// the weapon id for a weapon step.
constexpr int WeaponReport = 2;
constexpr const char* LevelReport = "1";
constexpr const char* StarReport = "2";

// A cost entry is [kind, item id, count]; shorter entries cost nothing.
bool IsCostEntry(const std::vector<int>& entry) {
    // Callers read entry[1] and entry[2] straight after this test, so it also guards those reads.
    // An entry of one or two values is passed over when the cost is removed, reported or searched
    // for a shortage.
    return entry.size() >= 3;
}

// The sender is the NewRoleManager instance. With no event component the step itself still stands,
// and its listeners simply hear nothing.
void Fire(fw::GameEventArgs* args) {
    if (fw::EventComponent* events = GameEntry::Event()) events->Fire(&NewRoleManager::Instance(), args);
}

// A missing guide service counts as no guide running, so the shortage form and the failure event
// go ahead as usual.
bool IsGuideRunning() {
    const IGuideState* guide = IGuideState::Current();
    return guide != nullptr && guide->IsGuideRunning();
}

// Here a missing service counts as locked, so the weapon checks refuse with WeaponLock until the
// service exists.
bool IsWeaponGrowthUnlocked() {
    const IWeaponGrowthUnlock* unlock = IWeaponGrowthUnlock::Current();
    return unlock != nullptr && unlock->IsWeaponGrowthUnlocked();
}

// Removes every entry of the cost in list order.
void RemoveCost(const Cost& cost, const std::string& reason, bool isSave) {
    // RemoveItem's answer is not looked at, so the caller must have checked that the whole cost is
    // held. Each removal saves the item module by itself when isSave is true: a cost of three
    // entries makes three saves.
    for (const std::vector<int>& entry : cost) {
        if (IsCostEntry(entry)) ItemManager::Instance().RemoveItem(entry[1], entry[2], reason, isSave);
    }
}

// A VOItemInfo is built just to learn the item's type, which is reported as the text of its enum
// name rather than as a number.
SDKCultivateCost ReportedCost(int itemId, int count) {
    return {itemId, std::string(engine::EnumName(VOItemInfo(itemId, count).ItemType)), count};
}

std::vector<SDKCultivateCost> ReportedCost(const Cost& cost) {
    std::vector<SDKCultivateCost> list;
    for (const std::vector<int>& entry : cost) {
        if (IsCostEntry(entry)) list.push_back(ReportedCost(entry[1], entry[2]));
    }
    return list;
}

// Level steps pass -1 as stage because they have no phase; star steps pass the new phase. Level
// and stage are the values after the step, so callers raise the record first. Without an SDK
// nothing is reported and the step goes on.
void ReportStep(int type, const char* step, const std::vector<SDKCultivateCost>& cost, int roleId, int desId,
                int level, int stage) {
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->Cultivate(type, step, cost, roleId, std::to_string(desId), level, stage);
}

// A level step is short: the item information form opens on the first entry not held, for the amount
// missing.
void OpenShortage(const Cost& cost, GrowthLevelType levelType, int roleId) {
    ItemManager& items = ItemManager::Instance();
    // One form is opened at most, even when several entries are short. For a cost of 100 with 30
    // held, the form gets a record of 70, the amount still missing. The search ends at the first
    // short entry whether or not there is a forms service to show it.
    for (const std::vector<int>& entry : cost) {
        if (!IsCostEntry(entry) || items.IsEnoughItem(entry[1], entry[2])) continue;
        if (IGrowthForms* forms = IGrowthForms::Current()) {
            const VOItemInfo missing(entry[1], entry[2] - items.GetItemNum(entry[1]));
            forms->OpenMaterialShortage(RewardUtility::VOItemInfoToVOUIItemInfo(missing), levelType, roleId);
        }
        return;
    }
}

void FlyTop(const std::string& text) {
    if (IGrowthForms* forms = IGrowthForms::Current()) forms->FlyTopText(text);
}

// A star step needs this number to know when the phases of a star are used up, so a missing
// configuration throws instead of giving a default. The star-up methods ask for it before they
// change the record or remove any item, so the throw leaves both untouched.
int MaxStarPhase(bool weapon) {
    const GameConfigComponent* config = GameEntry::GameConfig();
    if (config == nullptr || config->GameConfigInfo() == nullptr)
        throw std::runtime_error("游戏配置未加载，无法升星");
    return weapon ? config->GameConfigInfo()->WEAPON_MAX_STAR_PHASE
                  : config->GameConfigInfo()->ROLE_MAX_STAR_PHASE;
}

// The highest star is the second value of the weapon's WeaponStar list, so it can differ from
// weapon to weapon.
int WeaponStarLimit(int weaponId) {
    const DRNewWeaponBase& row = DataTableUtility::GetDRWeaponBaseNew(weaponId);
    // Without its second value the list names no highest star; reading past it would be undefined.
    if (row.WeaponStar().size() < 2)
        throw DataTableException(
            fw::Text::Format("New武器基础表.xlsx 中id={0}的WeaponStar不足两个数值！请检查！", weaponId));
    return row.WeaponStar()[1];
}

std::string Succeeded(int roleId) {
    return "角色升级成功！roleId=" + std::to_string(roleId);
}

} // namespace

// ---- Records and rows ----

DBNewRoleInfo& NewRoleManager::Hero(int roleId) const {
    // Throwing here lets the row lookups and limit checks below use the record without a null
    // test. Code that must answer for a hero not owned tests IsRoleUnlock or GetDBRoleInfo first.
    DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId);
    if (record == nullptr) throw std::runtime_error(fw::Text::Format("角色{0}未解锁", roleId));
    return *record;
}

// The record is used without a null test, so it must exist by the time this is called. The
// IsCanWeapon checks pass WeaponGate, which refuses a locked hero, before they get here.
DBNewWeaponInfo& NewRoleManager::Weapon(int roleId) const {
    return *GetDBWeaponInfo(roleId);
}

// The row belongs to the level the hero has at the time of the call, and it holds the cost of
// leaving that level. Once roleLevel has been raised, the same call gives the next level's row, so
// a step has to take its row first.
const DRNewRoleLevel& NewRoleManager::HeroLevelRow(int roleId) const {
    return DataTableUtility::GetDRRoleLevelByRoleNew(roleId, Hero(roleId).roleLevel);
}

// The row is picked by star and phase together, so each phase can have its own cost and level
// limit. As with the level row, take it before changing either value.
const DRNewRoleStar& NewRoleManager::HeroStarRow(int roleId) const {
    const DBNewRoleInfo& hero = Hero(roleId);
    return DataTableUtility::GetDRRoleStarByRoleNew(roleId, hero.roleStar, hero.roleStarPhase);
}

const DRNewWeaponLevel& NewRoleManager::WeaponLevelRow(int roleId) const {
    const DBNewWeaponInfo& weapon = Weapon(roleId);
    return DataTableUtility::GetDRWeaponLevelNew(weapon.weaponId, weapon.weaponLevel);
}

const DRNewWeaponStar& NewRoleManager::WeaponStarRow(int roleId) const {
    const DBNewWeaponInfo& weapon = Weapon(roleId);
    return DataTableUtility::GetDRWeaponStarByRoleNew(weapon.weaponId, weapon.weaponStar,
                                                      weapon.weaponStarPhase);
}

// The msg is written only on failure, with the name IsItemListEnough hands back put into the
// localized text. On success it keeps what it held, which is why the checks clear it at the start.
bool NewRoleManager::CostHeld(const Cost& cost, std::string& msg) const {
    std::string name;
    if (IsItemListEnough(cost, name)) return true;
    msg = fw::Text::Format(Localized(LackKey), name);
    return false;
}

// Fragments are tested first, so when both they and the other items are short, the message names
// the fragments. GetItemInfo answers with a count-0 record for an item not held, so there is a
// name to show even with no fragments at all.
bool NewRoleManager::FragmentsAndCostHeld(int fragment, int count, const Cost& cost, std::string& msg) const {
    ItemManager& items = ItemManager::Instance();
    if (!items.IsEnoughItem(fragment, count)) {
        msg = fw::Text::Format(Localized(LackKey), items.GetItemInfo(fragment).Name);
        return false;
    }
    return CostHeld(cost, msg);
}

// ---- Hero levels ----

bool NewRoleManager::IsRoleLevelLimit(int roleId) const {
    // The limit comes from the current star and phase, not from the hero as such, and reaching it
    // is enough to refuse. With a limit of 20, a hero at 19 may still step and one at 20 must gain
    // stars first.
    return Hero(roleId).roleLevel >= HeroStarRow(roleId).RoleLeveLimit();
}

// The current level's row tells by its LevelWay whether the step out of that level is a
// breakthrough or a plain level-up. IsCanRoleLevelUp and IsCanRoleBreakThrough read the same flag
// in opposite ways, so at one level at most one of them can succeed.
bool NewRoleManager::IsRoleNeedBreakThrough(int roleId) const {
    return HeroRules::IsBreakthrough(HeroLevelRow(roleId).LevelWay());
}

RoleTryUpResultEnum NewRoleManager::IsCanRoleLevelUp(int roleId, std::string& msg) const {
    msg.clear();
    if (!IsRoleUnlock(roleId)) return Result::RoleLock;
    // The order sets which reason the caller sees: a hero at its star's limit is told so even if
    // the next step would be a breakthrough or the items are short. The cost comes last, so
    // PropInsufficient means that items are all that is missing.
    if (IsRoleLevelLimit(roleId)) {
        msg = Localized(LevelLimitKey);
        return Result::RoleLevelLimit;
    }
    if (IsRoleNeedBreakThrough(roleId)) return Result::RoleNeddBreakThrough;
    return CostHeld(HeroLevelRow(roleId).RoleLevelCost(), msg) ? Result::Success : Result::PropInsufficient;
}

// The yes-or-no form gives false for a hero without a record or a missing table row, where the
// form with a message goes through lookups such as Hero that throw. It applies the same rules in
// the same order, so a change to one belongs in the other.
bool NewRoleManager::IsCanRoleLevelUp(int roleId) const {
    const DBRef<DBNewRoleInfo> hero = GetDBRoleInfo(roleId);
    if (hero == nullptr) return false;
    const DRNewRoleStar* star = GetDrRoleStar(roleId, hero->roleStar, hero->roleStarPhase);
    const DRNewRoleLevel* level = GetDrRoleLevel(roleId, hero->roleLevel);
    if (star == nullptr || level == nullptr || hero->roleLevel >= star->RoleLeveLimit() ||
        HeroRules::IsBreakthrough(level->LevelWay()))
        return false;
    std::string name;
    return IsItemListEnough(level->RoleLevelCost(), name);
}

// With isSave false neither the item module nor the hero module is written, though the level, the
// items and the event all change or fire at once. A caller making several steps this way has to
// save both when it is done.
void NewRoleManager::RoleLevelUpOnce(int roleId, bool isSave) {
    // Taken before the level is raised, because the cost removed and reported below is that of the
    // level being left. For a hero going from 5 to 6 this stays the row of level 5.
    const DRNewRoleLevel& row = HeroLevelRow(roleId);
    std::string msg;
    const Result result = IsCanRoleLevelUp(roleId, msg);
    DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId);
    if (result == Result::Success) {
        ++record->roleLevel;
        RemoveCost(row.RoleLevelCost(),
                   "英雄" + Localized("text_name_role_" + std::to_string(roleId)) + "升级", isSave);
        ReportStep(HeroReport, LevelReport, ReportedCost(row.RoleLevelCost()), roleId, roleId,
                   record->roleLevel, -1);
        // The hero module is written after the items are gone and before the event fires, so
        // listeners find the new level already stored.
        if (isSave) SaveData(true);
        fw::Log::Info(Succeeded(roleId));
        Fire(DBRoleLevelUpEvent::Create(record, DBResponseResultEnum::SUCCESS, Succeeded(roleId)));
        return;
    }
    // Of all the refusals, this is the one the player can mend by collecting items, so it alone
    // opens the shortage form. During the guide the method leaves with no form and no failure
    // event, so nothing that waits for DBRoleLevelUpEvent hears of it.
    if (result == Result::PropInsufficient) {
        // During the new-player guide a short level-up stays silent: the guide leads the player on.
        if (IsGuideRunning()) return;
        OpenShortage(row.RoleLevelCost(), GrowthLevelType::Hero, roleId);
    }
    Fire(DBRoleLevelUpEvent::Create(record, DBResponseResultEnum::FAILURE, msg));
}

int NewRoleManager::GetCurrentRoleRechargeId(int roleId) const {
    return HeroLevelRow(roleId).RechargeId();
}

void NewRoleManager::RoleLevelUpByMoney(int roleId) {
    // The player paid for the step shown: it is made with no check and no cost, as refusing it now would
    // lose the order.
    ++Hero(roleId).roleLevel;
    // No item changed here, so the hero module is the only one to write, and it is written at once
    // whatever the caller does next.
    SaveData(true);
    fw::Log::Info(Succeeded(roleId));
    Fire(DBRoleLevelUpEvent::Create(GetDBRoleInfo(roleId), DBResponseResultEnum::SUCCESS, Succeeded(roleId)));
}

// ---- Breakthroughs ----

RoleTryUpResultEnum NewRoleManager::IsCanRoleBreakThrough(int roleId, std::string& msg) const {
    msg.clear();
    if (!IsRoleUnlock(roleId)) {
        msg = RoleLockText;
        return Result::RoleLock;
    }
    if (IsRoleLevelLimit(roleId)) {
        msg = Localized(LevelLimitKey);
        return Result::RoleLevelLimit;
    }
    // A breakthrough is paid from the same RoleLevelCost column as a plain level-up; what differs
    // is the LevelWay of the row. At a plain level the answer is RoleNeedLevelUp before any cost
    // is looked at.
    if (IsRoleNeedBreakThrough(roleId))
        return CostHeld(HeroLevelRow(roleId).RoleLevelCost(), msg) ? Result::Success
                                                                   : Result::PropInsufficient;
    msg = NotBreakthroughText;
    return Result::RoleNeedLevelUp;
}

void NewRoleManager::RoleBreakThrough(int roleId) {
    std::string msg;
    if (IsCanRoleBreakThrough(roleId, msg) != Result::Success) {
        Fire(DBRoleBreakThroughEvent::Create(GetDBRoleInfo(roleId), 0, 0, nullptr,
                                             DBResponseResultEnum::FAILURE, msg));
        return;
    }
    // The copy has to be made before the level goes up, since the event hands listeners both the
    // old hero and the live record to compare. The row below is taken early for the same reason:
    // its cost and SkillGroup belong to the level being left.
    auto previous = std::make_shared<VONewRoleInfo>(GetRoleInfo(roleId));
    const DRNewRoleLevel& row = HeroLevelRow(roleId);
    DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId);
    ++record->roleLevel;
    RemoveCost(row.RoleLevelCost(), "英雄" + previous->RoleName + "突破", true);
    ReportStep(HeroReport, LevelReport, ReportedCost(row.RoleLevelCost()), roleId, roleId, record->roleLevel,
               -1);
    SaveData(true);
    fw::Log::Info(Succeeded(roleId));
    Fire(DBRoleBreakThroughEvent::Create(record, row.SkillGroup(), 0, previous, DBResponseResultEnum::SUCCESS,
                                         Succeeded(roleId)));
}

// Gives the hero's reward record, making one on first use or when a null is stored. Each slot
// holds 2 while not earned, 1 when earned and waiting, and 0 once received. BreakthroughTime
// counts the earned slots and so is also the index of the next one to earn.
DBRef<DBBreakthroughRewardInfo> NewRoleManager::BreakthroughRecord(int roleId, bool saveNew) {
    if (const DBRef<DBBreakthroughRewardInfo>* found = m_Record.BreakthroughRewardInfoDic.Find(roleId))
        if (*found != nullptr) return *found;
    auto record = MakeDB<DBBreakthroughRewardInfo>();
    record->RoleId = roleId;
    record->BreakthroughTime = 0;
    for (int i = 0; i < BreakthroughRewardSlots; ++i)
        record->BreakthroughRewardReceivedState.push_back(2);
    m_Record.BreakthroughRewardInfoDic.InsertOrAssign(roleId, record);
    // ActivateBreakthroughReward passes false because it saves once its own change is made, which
    // avoids writing the module twice. After a refused claim, which also passes false, a new
    // record stays in memory until something else saves.
    if (saveNew) SaveData(true);
    return record;
}

// Looking can change the store: a hero with no record yet gets one, and it is saved at once. That
// is why this is not const, unlike the other getters here.
VOBreakthroughRewardInfo NewRoleManager::GetRoleBreakthroughRewardInfo(int roleId) {
    return VOBreakthroughRewardInfo(BreakthroughRecord(roleId, true));
}

void NewRoleManager::ActivateBreakthroughReward(int roleId) {
    DBRef<DBBreakthroughRewardInfo> record = BreakthroughRecord(roleId, false);
    DBList<int>& states = record->BreakthroughRewardReceivedState;
    const int slot = record->BreakthroughTime;
    // Every slot earned already: there is no next one to mark.
    if (slot < 0 || slot >= static_cast<int>(states.size()))
        throw std::out_of_range(fw::Text::Format("角色{0}的突破奖励已全部激活", roleId));
    // A received slot at the counter's position would mean that the counter and the states
    // disagree. Going on would turn the slot back to 1 and let its reward be claimed a second
    // time.
    if (states[static_cast<size_t>(slot)] == 0)
        throw std::logic_error("突破奖励已领取，激活失败！程序逻辑存在问题。。");
    // State and counter move together. With a counter of 2 and states 0, 1, 2, the slot at index 2
    // turns from 2 to 1 and the counter becomes 3, so the claim check below accepts index 2 from
    // now on.
    states[static_cast<size_t>(slot)] = 1;
    ++record->BreakthroughTime;
    SaveData(true);
}

void NewRoleManager::ReceiveBreakthroughReward(int roleId, int index) {
    DBRef<DBBreakthroughRewardInfo> record = BreakthroughRecord(roleId, false);
    DBList<int>& states = record->BreakthroughRewardReceivedState;
    // The bounds are tested before the state is read, as the last condition indexes the list. An
    // index at or beyond BreakthroughTime is not earned yet, and a state of 0 has been received;
    // both end in the same failure event with an empty message.
    if (index < 0 || index >= record->BreakthroughTime || index >= static_cast<int>(states.size()) ||
        states[static_cast<size_t>(index)] == 0) {
        Fire(DBReceiveBreakthroughRewardEvent::Create(roleId, index, DBResponseResultEnum::FAILURE, nullptr,
                                                      ""));
        return;
    }
    std::vector<VOItemInfo> rewards;
    // The index only has to name one claimable slot; the claim then takes every waiting slot. With
    // states 0, 1, 1, 2 and index 1, slots 1 and 2 both turn to 0 and two rewards are granted,
    // while slot 3 stays unearned. A later claim for index 2 is refused.
    for (int& state : states) {
        if (state != 1) continue;
        state = 0;
        rewards.emplace_back(BreakthroughRewardItem, 1);
    }
    RewardUtility::FormData data =
        RewardUtility::ReceiveReward(rewards, fw::Text::Format("领取角色{0}突破奖励", roleId));
    SaveData(true);
    Fire(DBReceiveBreakthroughRewardEvent::Create(roleId, index, DBResponseResultEnum::SUCCESS, data,
                                                  "领取突破奖励成功！"));
}

// ---- Hero stars ----

RoleTryUpResultEnum NewRoleManager::IsCanRoleStarUp(int roleId, std::string& msg) const {
    msg.clear();
    if (!IsRoleUnlock(roleId)) {
        msg = RoleLockText;
        return Result::RoleLock;
    }
    if (IsRoleStarLimit(roleId)) {
        msg = Localized(LevelLimitKey);
        return Result::RoleStarLimit;
    }
    // Reached only for an unlocked hero below its star limit, so this lookup has a record to work
    // from. Fragments are counted against RoleStarCostFirst, and RoleStarCostSecond is a list of
    // further items.
    const DRNewRoleStar& row = HeroStarRow(roleId);
    return FragmentsAndCostHeld(DataTableUtility::GetDRRoleBaseNew(roleId).RoleFragment(),
                                row.RoleStarCostFirst(), row.RoleStarCostSecond(), msg)
               ? Result::Success
               : Result::PropInsufficient;
}

void NewRoleManager::RoleStarUpOnce(int roleId, bool isSave) {
    // The hero's attributes are the fighters' business; the event carries the hero as it was.
    std::shared_ptr<VONewRoleInfo> previous =
        IsRoleUnlock(roleId) ? std::make_shared<VONewRoleInfo>(GetRoleInfo(roleId)) : nullptr;
    std::string msg;
    const Result result = IsCanRoleStarUp(roleId, msg);
    DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId);
    if (result != Result::Success) {
        if (result == Result::PropInsufficient) FlyTop(Localized(LackKey));
        Fire(DBRoleStarUpEvent::Create(record, false, previous, nullptr, DBResponseResultEnum::FAILURE, msg));
        return;
    }
    // The row and the next step are both worked out from the star and phase before the record is
    // written below. Reading the row after that would charge the cost of the following step.
    const DRNewRoleStar& row = HeroStarRow(roleId);
    const int fragment = DataTableUtility::GetDRRoleBaseNew(roleId).RoleFragment();
    const StarStep next =
        HeroRules::NextStarStep({record->roleStar, record->roleStarPhase}, MaxStarPhase(false));
    // Tells listeners whether the star itself changed or just the phase within it. It must be
    // compared before roleStar is overwritten, or it would be false every time.
    const bool isUp = next.star != record->roleStar;
    record->roleStar = next.star;
    record->roleStarPhase = next.phase;
    const std::string reason = "英雄" + Localized("text_name_role_" + std::to_string(roleId)) + "升星";
    ItemManager::Instance().RemoveItem(fragment, row.RoleStarCostFirst(), reason, isSave);
    // The report lists the fragments alone; the items of the second cost are removed but not
    // reported. Star and phase are the new values.
    ReportStep(HeroReport, StarReport, {ReportedCost(fragment, row.RoleStarCostFirst())}, roleId, roleId,
               record->roleStar, record->roleStarPhase);
    RemoveCost(row.RoleStarCostSecond(), reason, isSave);
    if (isSave) SaveData(true);
    Fire(DBRoleStarUpEvent::Create(record, isUp, previous, nullptr, DBResponseResultEnum::SUCCESS,
                                   "角色升星成功！"));
}

// ---- Weapons ----

bool NewRoleManager::IsWeaponLevelLimit(int roleId) const {
    return Weapon(roleId).weaponLevel >= WeaponStarRow(roleId).WeaponLeveLimit();
}

bool NewRoleManager::IsWeaponNeedBreakThrough(int roleId) const {
    return HeroRules::IsBreakthrough(WeaponLevelRow(roleId).LevelWay());
}

// Compares star and phase with the weapon's own highest star, so a weapon whose WeaponStar list is
// too short throws here instead of passing as not at its limit.
bool NewRoleManager::IsWeaponStarLimit(int roleId) const {
    const DBNewWeaponInfo& weapon = Weapon(roleId);
    return HeroRules::IsStarLimit({weapon.weaponStar, weapon.weaponStarPhase},
                                  WeaponStarLimit(weapon.weaponId));
}

// None means that both gates are open and the caller goes on to its own checks; anything else is
// the final answer. Weapon growth is tested before the hero, so a player without it gets
// WeaponLock even for a hero not owned. With named false that refusal carries an empty message, as
// the breakthrough and star checks want it.
RoleTryUpResultEnum NewRoleManager::WeaponGate(int roleId, bool named, std::string& msg) const {
    msg.clear();
    if (!IsWeaponGrowthUnlocked()) {
        if (named) msg = WeaponLockText;
        return Result::WeaponLock;
    }
    if (!IsRoleUnlock(roleId)) {
        msg = RoleLockText;
        return Result::RoleLock;
    }
    return Result::None;
}

RoleTryUpResultEnum NewRoleManager::IsCanWeaponLevelUp(int roleId, std::string& msg) const {
    if (const Result gate = WeaponGate(roleId, true, msg); gate != Result::None) return gate;
    if (IsWeaponLevelLimit(roleId)) {
        msg = Localized(LevelLimitKey);
        return Result::WeaponLevelLimit;
    }
    if (IsWeaponNeedBreakThrough(roleId)) return Result::WeaponNeedBreakThrough;
    return CostHeld(WeaponLevelRow(roleId).WeaponLevelCost(), msg) ? Result::Success
                                                                   : Result::PropInsufficient;
}

RoleTryUpResultEnum NewRoleManager::IsCanWeaponBreakThrough(int roleId, std::string& msg) const {
    if (const Result gate = WeaponGate(roleId, false, msg); gate != Result::None) return gate;
    if (IsWeaponLevelLimit(roleId)) {
        msg = Localized(LevelLimitKey);
        return Result::WeaponLevelLimit;
    }
    // The mirror of the test in IsCanWeaponLevelUp: a weapon at a plain level is sent to level up
    // first. Both pay from the same WeaponLevelCost column.
    if (!IsWeaponNeedBreakThrough(roleId)) return Result::WeaponNeedLevelUp;
    return CostHeld(WeaponLevelRow(roleId).WeaponLevelCost(), msg) ? Result::Success
                                                                   : Result::PropInsufficient;
}

RoleTryUpResultEnum NewRoleManager::IsCanWeaponStarUp(int roleId, std::string& msg) const {
    if (const Result gate = WeaponGate(roleId, false, msg); gate != Result::None) return gate;
    if (IsWeaponStarLimit(roleId)) {
        msg = Localized(StarMaxKey);
        return Result::WeaponStarLimit;
    }
    const DRNewWeaponStar& row = WeaponStarRow(roleId);
    return FragmentsAndCostHeld(
               DataTableUtility::GetDRWeaponBaseNew(Weapon(roleId).weaponId).WeaponFragment(),
               row.WeaponStarCostFirst(), row.WeaponStarCostSecond(), msg)
               ? Result::Success
               : Result::PropInsufficient;
}

// Type 1 is a level-up and 2 a breakthrough; the number also goes into the event, so listeners can
// tell the two apart. Both raise weaponLevel by one and differ in the check, the removal reason
// and the success text.
void NewRoleManager::WeaponLevelStep(int roleId, int type) {
    const bool levelUp = type == 1;
    std::string msg;
    const Result result = levelUp ? IsCanWeaponLevelUp(roleId, msg) : IsCanWeaponBreakThrough(roleId, msg);
    // Stays null for a locked hero, and the failure event then carries that null, so its listeners
    // have to allow for it. A success means the hero is unlocked, so the branch below can use the
    // record.
    const DBRef<DBNewWeaponInfo> weapon = IsRoleUnlock(roleId) ? GetDBWeaponInfo(roleId) : nullptr;
    if (result == Result::Success) {
        // Must come before the level is raised, because WeaponLevelRow reads the live record and
        // would then give the next level's cost.
        const DRNewWeaponLevel& row = WeaponLevelRow(roleId);
        ++weapon->weaponLevel;
        RemoveCost(row.WeaponLevelCost(),
                   "武器" + Localized("text_name_weapon_" + std::to_string(weapon->weaponId)) +
                       (levelUp ? "升级" : "突破"),
                   true);
        ReportStep(WeaponReport, LevelReport, ReportedCost(row.WeaponLevelCost()), roleId, weapon->weaponId,
                   weapon->weaponLevel, -1);
        SaveData(true);
        Fire(DBRoleWeaponLevelUpEvent::Create(type, roleId, weapon, DBResponseResultEnum::SUCCESS,
                                              levelUp ? "武器升级成功！" : "武器突破成功！"));
        return;
    }
    // Unlike the hero's, a short weapon step shows where to get the item during the guide too.
    if (result == Result::PropInsufficient)
        OpenShortage(WeaponLevelRow(roleId).WeaponLevelCost(), GrowthLevelType::Weapon, roleId);
    Fire(DBRoleWeaponLevelUpEvent::Create(type, roleId, weapon, DBResponseResultEnum::FAILURE, msg));
}

void NewRoleManager::WeaponLevelUp(int roleId) {
    WeaponLevelStep(roleId, 1);
}

void NewRoleManager::WeaponBreakThrough(int roleId) {
    WeaponLevelStep(roleId, 2);
}

void NewRoleManager::WeaponStarUp(int roleId) {
    const DBRef<DBNewWeaponInfo> weapon = IsRoleUnlock(roleId) ? GetDBWeaponInfo(roleId) : nullptr;
    // Copied before the check and the step, as the weapon record is changed in place and would
    // otherwise show the new star as the old one. It is null along with the weapon for a locked
    // hero.
    auto previous = weapon != nullptr ? std::make_shared<VONewWeaponInfo>(*weapon) : nullptr;
    std::string msg;
    const Result result = IsCanWeaponStarUp(roleId, msg);
    if (result != Result::Success) {
        if (result == Result::PropInsufficient) FlyTop(Localized(LackKey));
        Fire(DBRoleWeaponStarUpEvent::Create(weapon, previous, roleId, DBResponseResultEnum::FAILURE, msg));
        return;
    }
    const DRNewWeaponStar& row = WeaponStarRow(roleId);
    const int fragment = DataTableUtility::GetDRWeaponBaseNew(weapon->weaponId).WeaponFragment();
    // Found in full before either field is written, since it starts from the current star and
    // phase. The phase count asked for is the weapons' one, which is configured apart from the
    // heroes'.
    const StarStep next =
        HeroRules::NextStarStep({weapon->weaponStar, weapon->weaponStarPhase}, MaxStarPhase(true));
    weapon->weaponStar = next.star;
    weapon->weaponStarPhase = next.phase;
    const std::string reason =
        "武器" + Localized("text_name_weapon_" + std::to_string(weapon->weaponId)) + "升星";
    ItemManager::Instance().RemoveItem(fragment, row.WeaponStarCostFirst(), reason, true);
    RemoveCost(row.WeaponStarCostSecond(), reason, true);
    ReportStep(WeaponReport, StarReport, {ReportedCost(fragment, row.WeaponStarCostFirst())}, roleId,
               weapon->weaponId, weapon->weaponStar, weapon->weaponStarPhase);
    SaveData(true);
    Fire(DBRoleWeaponStarUpEvent::Create(weapon, previous, roleId, DBResponseResultEnum::SUCCESS,
                                         "武器升星成功！"));
}

int NewRoleManager::GetCurrentWeaponRechargeId(int roleId) const {
    return WeaponLevelRow(roleId).RechargeId();
}

void NewRoleManager::WeaponLevelUpByMoney(int roleId) {
    // Paid for: made with no check and no cost (see RoleLevelUpByMoney).
    const DBRef<DBNewWeaponInfo> weapon = GetDBWeaponInfo(roleId);
    // The level goes up by exactly one without a look at the star's level limit or at LevelWay,
    // and the event reports type 1, a plain level-up.
    ++weapon->weaponLevel;
    SaveData(true);
    Fire(
        DBRoleWeaponLevelUpEvent::Create(1, roleId, weapon, DBResponseResultEnum::SUCCESS, "武器升级成功！"));
}

// Answers 1 when enough fragments are held, 2 when they are short but the other items are there,
// and 3 when both are short. With 1 the second cost has not been looked at, so it does not mean
// that the weapon can gain a star; IsCanWeaponStarUp decides that.
int NewRoleManager::WeaponStarUpStuff(int roleId) const {
    const DRNewWeaponStar& row = WeaponStarRow(roleId);
    const int fragment = DataTableUtility::GetDRWeaponBaseNew(Weapon(roleId).weaponId).WeaponFragment();
    if (ItemManager::Instance().IsEnoughItem(fragment, row.WeaponStarCostFirst())) return 1;
    std::string name;
    return IsItemListEnough(row.WeaponStarCostSecond(), name) ? 2 : 3;
}

} // namespace game
