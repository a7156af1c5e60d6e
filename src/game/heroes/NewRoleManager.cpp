/*
 * Keeps the player's unlocked heroes, their weapons and the four team slot lists, and saves
 * changes to them through NewRoleService. Init builds the star and level indexes first, then loads
 * or creates the module, because the checks that follow a load read those indexes. Work is done on
 * the copy in m_Record; SaveData hands that copy to the service, so a change reaches the file only
 * after SaveData has run. Unlocking a hero and adding or removing a team member report their
 * outcome as events, which are skipped when there is no event component. The growth and cost
 * queries at the end answer from m_Record, the indexed table rows and ItemManager.
 */
#include "game/heroes/NewRoleManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "framework/EventComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/text/Text.h"
#include "game/core/CheckDBComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/heroes/HeroRules.h"
#include "game/database/CheckDbLogic.h"
#include "game/database/DBKeyOf.h"
#include "game/database/NewRoleService.h"
#include "game/database/events/DBRoleAddTeamEvent.h"
#include "game/database/events/DBRoleRemoveTeamEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"

namespace game {

namespace {

// Full length with zeros, not a vector of length zero: AddToTeam overwrites an existing 0 and does
// not grow the list, so a team without slots would count as full.
std::vector<int> EmptyTeam() {
    return std::vector<int>(NewRoleManager::TeamSlotCount, 0);
}

} // namespace

std::string NewRoleManager::Localized(const char* key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    if (localization == nullptr) return key;
    return localization->GetString(key);
}

namespace {

// What of a module text the load's checks would look up and the tables lack: a hero.
std::string MissingHeroesOf(std::string_view text) {
    // When the key yields no value there is nothing to look up, and the empty answer means no hero
    // is missing. The first id without a base row ends the search, and the answer names the
    // dictionary key, not the id.
    const auto heroes = DBKeyOf<DBDict<int, DBRef<DBNewRoleInfo>>>(text, "RoleInfoDict");
    if (!heroes) return "";
    for (const auto& [roleId, record] : *heroes)
        if (DataTableUtility::LenientRow<DRNewRoleBase>(roleId) == nullptr) return "键RoleInfoDict所指的角色";
    return "";
}

} // namespace

void NewRoleManager::Init() {
    m_NewRoleIdList.clear();
    m_AllRoleId.reset(); // read again from this run's tables
    // The skill check of a loaded module reads the level rows through the index.
    InitPool();
    // CheckLevels needs the indexes as well: were they still empty, no id would count as having
    // star rows and a wrong star step would pass.
    ModuleStart::LoadOrCreate<NewRoleService>({.load = [this](std::string_view text) { LoadData(text); },
                                               .loaded =
                                                   [this] {
                                                       // Runs before the other two checks so that a damaged
                                                       // level or star throws while the record is still as
                                                       // loaded, before CheckSkillLevelData rebuilds and
                                                       // saves anything from it.
                                                       CheckLevels();
                                                       CheckData();
                                                       CheckSkillLevelData();
                                                       // A team of nobody (the copy of a save made before
                                                       // the starting hero joined, say) cannot fight.
                                                       if (GetRoleIDByTeam(0).empty())
                                                           RestoreStartingTeam(EmptyTeamWhy);
                                                   },
                                               .create =
                                                   [this] {
                                                       // LoadData fills m_Record before the checks can
                                                       // throw, so heroes and teams of an earlier load may
                                                       // still be in it; each collection is therefore reset
                                                       // by hand.
                                                       m_Record.RoleInfoDict.Clear();
                                                       m_Record.CurrentTeamRoleIdList = EmptyTeam();
                                                       m_Record.FirstTeamRoleIdList = EmptyTeam();
                                                       m_Record.SecondTeamRoleIdList = EmptyTeam();
                                                       m_Record.DifficultyCurrentTeamRoleIdList = EmptyTeam();
                                                       m_Record.BreakthroughRewardInfoDic.Clear();
                                                   },
                                               .restore = [this] { RestoreStartingTeam(RebuiltWhy); },
                                               .save = [this] { return SaveData(true); },
                                               .saveWhen = ModuleStart::SaveWhen::Created,
                                               .check = MissingHeroesOf});
}

// Can run again over a partly restored state, since each hero is unlocked only when it has no
// record and added only when it is not in team 0. An entry [2, 7, 1] restores hero 7; an entry of
// another kind, or with fewer than two numbers, is skipped before its id is read.
void NewRoleManager::RestoreStartingTeam(const char* why) {
    for (const std::vector<int>& entry : DataTableUtility::GetDRGameBasic().InitialBackpPack()) {
        if (entry.size() < 2 || entry[0] != StartingHeroEntryKind) continue;
        const int roleId = entry[1];
        // The unlock has to come first, because AddToTeam refuses a hero that has no record.
        if (!IsRoleUnlock(roleId)) RoleUnlock(roleId, StartingTeamRestoreReason);
        if (!IsInTeam(roleId, 0)) AddToTeam(roleId, 0);
        fw::Log::Warning("{0}：起始英雄{1}已放回当前队伍，以免出战时没有英雄", why, roleId);
    }
}

// The indexes hold plain pointers to table rows and own none of them, so they must be rebuilt
// whenever the rows are replaced. Of two rows with the same key the later one wins.
void NewRoleManager::InitPool() {
    m_RoleStarPool.clear();
    m_RoleLevelPool.clear();
    m_WeaponStarPool.clear();
    for (const DRNewRoleStar* row : DataTableUtility::GetAllRoleStar())
        m_RoleStarPool[{row->RoleId(), row->RoleStar(), row->RoleStarPhase()}] = row;
    for (const DRNewRoleLevel* row : DataTableUtility::GetAllRoleLevel())
        m_RoleLevelPool[{row->RoleId(), row->RoleLevel()}] = row;
    for (const DRNewWeaponStar* row : DataTableUtility::GetAllDRNewWeaponStar())
        m_WeaponStarPool[{row->WeaponId(), row->WeaponStar(), row->WeaponStarPhase()}] = row;
}

const DRNewRoleStar* NewRoleManager::GetDrRoleStar(int roleId, int star, int starPhase) const {
    auto it = m_RoleStarPool.find({roleId, star, starPhase});
    return it != m_RoleStarPool.end() ? it->second : nullptr;
}

const DRNewRoleLevel* NewRoleManager::GetDrRoleLevel(int roleId, int level) const {
    auto it = m_RoleLevelPool.find({roleId, level});
    return it != m_RoleLevelPool.end() ? it->second : nullptr;
}

const DRNewWeaponStar* NewRoleManager::GetDrWeaponStar(int weaponId, int star, int starPhase) const {
    auto it = m_WeaponStarPool.find({weaponId, star, starPhase});
    return it != m_WeaponStarPool.end() ? it->second : nullptr;
}

void NewRoleManager::LoadData(std::optional<std::string_view> sourceData) {
    NewRoleService& service = NewRoleService::Instance();
    service.LoadData(sourceData);
    // The record's dictionaries copy by construction only (their slots hold const keys).
    m_Record = NewRoleRecord(service.Record);
    // A record the file holds as null is no hero: dropping it keeps "unlocked" meaning "has a record".
    for (const int roleId : m_Record.RoleInfoDict.Keys()) {
        // The loops over RoleInfoDict in the list and count queries dereference each record
        // without a test, and IsRoleUnlock looks at the key alone; both rely on null records being
        // removed here.
        if (m_Record.RoleInfoDict.At(roleId) == nullptr) {
            fw::Log::Error("角色{0}的存档记录为空，已忽略。", roleId);
            m_Record.RoleInfoDict.Erase(roleId);
        }
    }
}

// Copies the whole record into the service and lets the service write it. A false result does not
// undo the change in m_Record; the unlock and team methods pass it on in their events through
// SaveResult.
bool NewRoleManager::SaveData(bool updateRedTag) {
    NewRoleService& service = NewRoleService::Instance();
    service.Record = NewRoleRecord(m_Record);
    return service.SaveData(updateRedTag);
}

// A list without slots would make IsTeamFull answer true for team 3, and nobody could be added. A
// list that already has entries is left alone. The new list is only in memory until the next save.
void NewRoleManager::CheckDifficultyCurrentTeamRoleIdList() {
    if (m_Record.DifficultyCurrentTeamRoleIdList.empty())
        m_Record.DifficultyCurrentTeamRoleIdList = EmptyTeam();
}

bool NewRoleManager::IsRoleUnlock(int roleId) const {
    return m_Record.RoleInfoDict.Contains(roleId);
}

DBRef<DBNewRoleInfo> NewRoleManager::GetDBRoleInfo(int roleId) const {
    const DBRef<DBNewRoleInfo>* record = m_Record.RoleInfoDict.Find(roleId);
    return record == nullptr ? nullptr : *record;
}

// A locked hero gets a view record built from its id alone, so the answer does not tell whether
// the hero is owned; GetUnlockRoleInfo does.
VONewRoleInfo NewRoleManager::GetRoleInfo(int roleId) const {
    if (DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId)) return VONewRoleInfo(*record);
    return VONewRoleInfo(roleId);
}

// Precondition: the hero has no record yet. Nothing here tests that, and InsertOrAssign would
// replace the record of an owned hero with a starting one, losing its growth, so callers ask
// IsRoleUnlock first.
void NewRoleManager::RoleUnlock(int roleId, const std::string& reason) {
    if (roleId < 1) throw std::invalid_argument("角色id不正确！");
    // Both table rows are fetched before the new-hero list or m_Record is touched, so a lookup
    // that throws leaves them as they were.
    const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(roleId);
    const DRNewWeaponBase& weaponRow = DataTableUtility::GetDRWeaponBaseNew(row.RoleWeapon());
    // The dictionary is tested before the new record goes in: the first hero of an empty save gets
    // no new mark, the second does. After the insert the dictionary is never empty, so moving this
    // test down would mark the first hero too.
    if (std::find(m_NewRoleIdList.begin(), m_NewRoleIdList.end(), roleId) == m_NewRoleIdList.end() &&
        !m_Record.RoleInfoDict.Empty()) {
        m_NewRoleIdList.push_back(roleId);
    }
    auto record = MakeDB<DBNewRoleInfo>();
    record->roleId = roleId;
    // The first number of the column is the starting value: {3, 6} starts the hero at 3, and an
    // empty column gives 1. Star, weapon level and weapon star below follow the same rule.
    record->roleLevel = row.RoleLevel().empty() ? 1 : row.RoleLevel()[0];
    record->roleStar = row.RoleStar().empty() ? 1 : row.RoleStar()[0];
    record->roleStarPhase = 0;
    // The debug switches for trying heroes out start every new hero at its top.
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    // All three switches must be on. The star phase stays 0, and the weapon built below keeps its
    // table start.
    if (test != nullptr && test->IsTestData && test->IsUnlockAllRoles && test->IsAllRoleMaxLevel) {
        record->roleLevel = TestDataLevel;
        record->roleStar = TestDataStar;
    }
    // One entry per skill of the base row, with skillIndex as the position in RoleSkill.
    // CheckSkillLevelData builds entries of the same shape, so a new field has to be set in both
    // places.
    for (size_t i = 0; i < row.RoleSkill().size(); ++i) {
        auto skill = MakeDB<DBNewSkillInfo>();
        skill->skillIndex = static_cast<int>(i);
        skill->skillLevel = 1;
        skill->isUnlock = false;
        record->roleSkillInfoList.push_back(skill);
    }
    auto weapon = MakeDB<DBNewWeaponInfo>();
    weapon->weaponId = row.RoleWeapon();
    weapon->weaponLevel = weaponRow.WeaponLevel().empty() ? 1 : weaponRow.WeaponLevel()[0];
    weapon->weaponStar = weaponRow.WeaponStar().empty() ? 1 : weaponRow.WeaponStar()[0];
    weapon->weaponStarPhase = 0;
    record->weaponInfo = weapon;
    m_Record.RoleInfoDict.InsertOrAssign(roleId, record);
    // The save must follow the insert, since SaveData passes on what m_Record holds at that
    // moment. The event goes out last, so its listeners already find the hero unlocked.
    const bool saved = SaveData(true);
    fw::Log::Info("角色解锁成功！roleId={0} 来源：{1}", roleId, reason);
    // Reported whether or not the save succeeded; the save's outcome is carried by the event
    // alone.
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) {
        // Named as the hero's view record names it.
        sdk->ItemChange({.isGet = true,
                         .itemType = "角色",
                         .itemName = Localized(("text_name_role_" + std::to_string(roleId)).c_str()),
                         .itemNum = 1,
                         .method = reason,
                         .reason = reason,
                         .isRole = true});
    }
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(this, DBRoleUnlockEvent::Create(roleId, SaveResult(saved),
                                                     DBResponseEvent::MessageAfterSave(saved)));
}

void NewRoleManager::RewardRoleUnlock(int roleId, const std::string& reason) {
    // This test keeps an owned hero's growth from being replaced by a fresh record. The failure
    // event carries no message text.
    if (IsRoleUnlock(roleId)) {
        if (fw::EventComponent* events = GameEntry::Event())
            events->Fire(this, DBRoleUnlockEvent::Create(roleId, DBResponseResultEnum::FAILURE, ""));
        return;
    }
    RoleUnlock(roleId, reason);
}

void NewRoleManager::RoleGet(int roleId, const std::string& reason) {
    // A repeated hero turns into its own fragments: with a RoleTransformPiece of 30, a second copy
    // adds 30 of the RoleFragment item and leaves the record alone. Because this case returns
    // here, the refusal in RewardRoleUnlock is not reached from this method.
    if (IsRoleUnlock(roleId)) {
        const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(roleId);
        ItemManager::Instance().AddItem(row.RoleFragment(), row.RoleTransformPiece(), reason);
        return;
    }
    RewardRoleUnlock(roleId, reason);
}

// Hands out the stored list itself, so a write through it changes m_Record at once and the writer
// has to call SaveData. An index such as 7 or -1 falls to the default and works on the current
// team instead of failing.
std::vector<int>& NewRoleManager::Team(int teamIndex) {
    switch (teamIndex) {
    case 1:
        return m_Record.FirstTeamRoleIdList;
    case 2:
        return m_Record.SecondTeamRoleIdList;
    case 3:
        return m_Record.DifficultyCurrentTeamRoleIdList;
    default:
        return m_Record.CurrentTeamRoleIdList;
    }
}

const std::vector<int>& NewRoleManager::GetTeam(int teamIndex) const {
    // The cast lets one switch serve both forms. Team only picks a list and changes nothing, and
    // the result is const again for the caller.
    return const_cast<NewRoleManager*>(this)->Team(teamIndex);
}

// Filled on the first call and kept until Init resets it. The returned reference points into that
// cache, so it must not be held across another Init.
const std::vector<int>& NewRoleManager::GetAllRoleId() {
    if (!m_AllRoleId) {
        std::vector<int> ids;
        for (const DRNewRoleBase* row : DataTableUtility::GetDRRoleBaseCanUse(GameEntry::GameConfig()))
            ids.push_back(row->Id());
        m_AllRoleId = std::move(ids);
    }
    return *m_AllRoleId;
}

// Returns one entry per slot so that positions are kept: {7, 0, 9} with hero 9 not unlocked gives
// hero 7, nothing, nothing.
std::vector<std::optional<VONewRoleInfo>> NewRoleManager::GetCurrentTeamRoleInfoList(int index) const {
    std::vector<std::optional<VONewRoleInfo>> slots;
    for (const int id : GetTeam(index)) {
        // An empty slot, or an id of no unlocked hero, holds nobody.
        slots.emplace_back(id == 0 ? std::nullopt : GetUnlockRoleInfo(id));
    }
    return slots;
}

std::vector<int> NewRoleManager::GetRoleIDByTeam(int teamIndex) const {
    std::vector<int> ids;
    for (const int id : GetTeam(teamIndex)) {
        // Only zeros are dropped. An id without a hero record still counts here, unlike in
        // GetCurrentTeamRoleInfoList.
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

// Pass a real hero id: 0 matches an empty slot and answers true.
bool NewRoleManager::IsInTeam(int roleId, int teamIndex) const {
    const std::vector<int>& team = GetTeam(teamIndex);
    return std::find(team.begin(), team.end(), roleId) != team.end();
}

bool NewRoleManager::IsTeamFull(int teamIndex) const {
    const std::vector<int>& team = GetTeam(teamIndex);
    return std::find(team.begin(), team.end(), 0) == team.end();
}

bool NewRoleManager::AddToTeam(int roleId, int teamIndex) {
    // An empty text means no objection so far. The order of the tests decides which message is
    // given when several apply, with the locked hero first and the full team last.
    std::string failure;
    if (!IsRoleUnlock(roleId)) {
        failure = fw::Text::Format("roleId={0}角色未解锁！", roleId);
    } else if (IsInTeam(roleId, teamIndex)) {
        failure = fw::Text::Format("roleId={0}角色已经在编队中！", roleId);
    } else if (IsTeamFull(teamIndex)) {
        failure = Localized("text_chapter_2_prompt_reachlimit");
    }
    fw::EventComponent* events = GameEntry::Event();
    if (!failure.empty()) {
        if (events != nullptr)
            events->Fire(
                this, DBRoleAddTeamEvent::Create(roleId, teamIndex, DBResponseResultEnum::FAILURE, failure));
        return false;
    }
    // IsTeamFull has just answered false, so the search for 0 below is sure to find a slot and its
    // result can be dereferenced. Adding 4 to {7, 0, 9, 0, 0} gives {7, 4, 9, 0, 0}.
    std::vector<int>& team = Team(teamIndex);
    *std::find(team.begin(), team.end(), 0) = roleId;
    const bool saved = SaveData(false);
    if (events != nullptr)
        events->Fire(this,
                     DBRoleAddTeamEvent::Create(roleId, teamIndex, SaveResult(saved),
                                                DBResponseEvent::MessageAfterSave(
                                                    saved, fw::Text::Format("{0}加入编队成功！", roleId))));
    // True means the slot was filled, even when the save failed; that shows only in the event.
    return true;
}

void NewRoleManager::CheckLevels() const {
    // A hero and its weapon grow along the rows of their level and star tables only, so a stored level
    // below 1, or a level or (star, phase) step the table has no row for while it has rows for that hero
    // or weapon, is no value a save of the game holds: the module is damaged. A hero or weapon a table
    // has no rows for at all is left to the tables' own checks.
    std::map<std::pair<int, int>, const DRNewWeaponLevel*> weaponLevels;
    // Weapon level rows have no index member, so one is built for this check alone; the other
    // three tables are read through the indexes of InitPool.
    for (const DRNewWeaponLevel* row : DataTableUtility::Rows<DRNewWeaponLevel>())
        weaponLevels[{row->WeaponId(), row->WeaponLevel()}] = row;
    // The heroes or weapons an index keyed by (id, ...) holds rows for.
    const auto idsOf = [](const auto& index) {
        std::set<int> ids;
        for (const auto& entry : index)
            ids.insert(std::get<0>(entry.first));
        return ids;
    };
    // These sets separate a damaged value from a table that does not cover the id. If hero 7 has
    // rows for levels 1 to 100, a stored 101 throws; if it has no level rows at all, 101 passes
    // and only a level below 1 throws.
    const std::set<int> levelled = idsOf(m_RoleLevelPool), starred = idsOf(m_RoleStarPool),
                        weaponsLevelled = idsOf(weaponLevels), weaponsStarred = idsOf(m_WeaponStarPool);
    // Only builds the exception; the caller throws it. Hero 7 at level 101 gives the text
    // 英雄7的等级101不在英雄等级表中.
    const auto damaged = [](const std::string& what, const std::string& value, const char* table) {
        return std::out_of_range(what + value + "不在" + table + "中");
    };
    for (const auto& [roleId, record] : m_Record.RoleInfoDict) {
        if (record == nullptr) continue;
        const std::string hero = "英雄" + std::to_string(roleId);
        if (record->roleLevel < 1 ||
            (levelled.contains(roleId) && GetDrRoleLevel(roleId, record->roleLevel) == nullptr))
            throw damaged(hero + "的等级", std::to_string(record->roleLevel), "英雄等级表");
        if (starred.contains(roleId) &&
            GetDrRoleStar(roleId, record->roleStar, record->roleStarPhase) == nullptr)
            throw damaged(hero + "的星级",
                          std::to_string(record->roleStar) + "阶" + std::to_string(record->roleStarPhase),
                          "英雄星级表");
        // A hero without a weapon record is accepted here; GetDBWeaponInfo is where that case
        // throws.
        if (record->weaponInfo == nullptr) continue;
        const DBNewWeaponInfo& weapon = *record->weaponInfo;
        const std::string arms = hero + "的武器" + std::to_string(weapon.weaponId);
        if (weapon.weaponLevel < 1 || (weaponsLevelled.contains(weapon.weaponId) &&
                                       !weaponLevels.contains({weapon.weaponId, weapon.weaponLevel})))
            throw damaged(arms + "的等级", std::to_string(weapon.weaponLevel), "武器等级表");
        if (weaponsStarred.contains(weapon.weaponId) &&
            GetDrWeaponStar(weapon.weaponId, weapon.weaponStar, weapon.weaponStarPhase) == nullptr)
            throw damaged(arms + "的星级",
                          std::to_string(weapon.weaponStar) + "阶" + std::to_string(weapon.weaponStarPhase),
                          "武器星级表");
    }
}

void NewRoleManager::CheckData() {
    CheckDifficultyCurrentTeamRoleIdList();
}

void NewRoleManager::CheckSkillLevelData() {
    fw::SettingComponent* settings = GameEntry::Setting();
    // The flag must both exist and be true. In an ordinary run the stored skill entries are
    // therefore left exactly as loaded.
    if (settings == nullptr || !settings->Has(CheckDbLogic::IsUpdateDBKey) ||
        !settings->GetBool(CheckDbLogic::IsUpdateDBKey, false))
        return;
    fw::Log::Warning("技能DB数据校验开始");
    for (auto& [roleId, record] : m_Record.RoleInfoDict) {
        const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(roleId);
        // The entries are rebuilt from nothing, so their number, order, level and unlock state
        // come from the tables and the hero's level, and no stored value survives.
        record->roleSkillInfoList.clear();
        for (size_t i = 0; i < row.RoleSkill().size(); ++i) {
            const int group = row.RoleSkill()[i];
            // A level row of the skill's group at a level the hero has passed is one step of the skill;
            // a row at exactly the hero's level is a breakthrough not made yet.
            int passed = 0;
            // Example for one group with rows at levels 20 and 40: a hero at level 40 has passed
            // only the row at 20, so passed is 1; at level 41 it is 2. At level 20 it is still 0.
            // Levels without a row are skipped.
            for (int level = 1; level <= record->roleLevel; ++level) {
                const DRNewRoleLevel* levelRow = GetDrRoleLevel(roleId, level);
                if (levelRow != nullptr && levelRow->SkillGroup() == group &&
                    levelRow->RoleLevel() < record->roleLevel)
                    ++passed;
            }
            auto skill = MakeDB<DBNewSkillInfo>();
            skill->skillIndex = static_cast<int>(i);
            // Passed counts of 0 and 1 both give skill level 1, and isUnlock tells them apart; a
            // count of 2 gives level 2.
            skill->isUnlock = passed >= 1;
            skill->skillLevel = std::max(passed, 1);
            record->roleSkillInfoList.push_back(skill);
            fw::Log::Info("检验后技能DB数据:解锁:{0},Index={1},Id={2},level={3},", skill->isUnlock,
                          skill->skillIndex, group, skill->skillLevel);
        }
    }
    // The rebuilt entries are saved before the check is reported complete, so completion is not
    // announced ahead of the data it stands for.
    SaveData(true);
    if (CheckDBComponent* check = GameEntry::CheckDb()) {
        CheckDbSettingsOf<fw::SettingComponent> store(*settings);
        check->Logic().CheckDataComplete(store, DBCheckDataEnum::CHECKROLESKILL, "技能DB数据校验完成");
    }
}

const DRNewRoleStar* NewRoleManager::GetDrRoleStar(int roleId) const {
    if (DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId))
        return GetDrRoleStar(roleId, record->roleStar, record->roleStarPhase);
    return GetDrRoleStar(roleId, 1, 0);
}

const DRNewWeaponStar* NewRoleManager::GetDrWeaponStar(int roleId) const {
    DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId);
    if (record != nullptr && record->weaponInfo != nullptr) {
        const DBNewWeaponInfo& weapon = *record->weaponInfo;
        return GetDrWeaponStar(weapon.weaponId, weapon.weaponStar, weapon.weaponStarPhase);
    }
    // Without a weapon record the weapon id has to come from the hero's base row. This also serves
    // an owned hero whose weaponInfo is null, not only a locked one.
    return GetDrWeaponStar(DataTableUtility::GetDRRoleBaseNew(roleId).RoleWeapon(), 0, 0);
}

bool NewRoleManager::CheckRoleUnLuck(int roleId, std::string& msg) const {
    msg.clear();
    if (IsRoleUnlock(roleId)) {
        msg = "已解锁";
        return false;
    }
    const int price = DataTableUtility::GetDRRoleBaseNew(roleId).RolePieceUnlock();
    // A price of 0 or less means the hero is not sold, not that it is free. The message is still
    // empty from the clear above, so the caller sees a refusal without a text.
    if (price <= 0) return false;
    if (!ItemManager::Instance().IsEnoughItem(ItemIdEnum::Diamond, price)) {
        const std::string diamond =
            ItemManager::Instance().GetItemInfo(static_cast<int>(ItemIdEnum::Diamond)).Name;
        msg = fw::Text::Format(Localized("text_role_1_prompt_lackitem"), diamond);
        return false;
    }
    return true;
}

bool NewRoleManager::RoleUnlock(int roleId) {
    std::string msg;
    // Passing this check also meets the precondition of the other RoleUnlock, that the hero has no
    // record, and makes sure the diamonds removed below are held.
    if (!CheckRoleUnLuck(roleId, msg)) {
        if (fw::EventComponent* events = GameEntry::Event())
            events->Fire(this, DBRoleUnlockEvent::Create(roleId, DBResponseResultEnum::FAILURE, msg));
        return false;
    }
    const int price = DataTableUtility::GetDRRoleBaseNew(roleId).RolePieceUnlock();
    // For hero 7 the text is 角色7解锁消耗. It is given both to the removal of the diamonds and to the
    // unlock. The success event comes from the RoleUnlock called below, so none is fired here.
    const std::string reason = fw::Text::Format(UnlockReasonFormat, roleId);
    ItemManager::Instance().RemoveItem(ItemIdEnum::Diamond, price, reason, true);
    RoleUnlock(roleId, reason);
    return true;
}

// Ids are handled one after another, so a repeat within the list counts as a second copy: {7, 7}
// with hero 7 locked unlocks it and then adds its fragments.
void NewRoleManager::RoleGet(const std::vector<int>& roleIdList, const std::string& reason) {
    for (const int roleId : roleIdList)
        RoleGet(roleId, reason);
}

bool NewRoleManager::IsRoleStarLimit(int roleId) const {
    DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId);
    // False only says that the hero is not at its cap; a locked hero gets the same answer, so it
    // does not mean a star-up is possible.
    if (record == nullptr) return false;
    return HeroRules::IsStarLimit({record->roleStar, record->roleStarPhase},
                                  DataTableUtility::GetRoleStarLimitNew(roleId));
}

std::optional<VONewRoleInfo> NewRoleManager::GetUnlockRoleInfo(int roleId) const {
    if (DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId)) return VONewRoleInfo(*record);
    return std::nullopt;
}

std::vector<VONewRoleInfo> NewRoleManager::GetLockRoleInfoList() const {
    std::vector<VONewRoleInfo> list;
    // GetAllRoleId is not const because it fills its cache on first use, hence the cast. The list
    // follows the order of that cache.
    for (const int roleId : const_cast<NewRoleManager*>(this)->GetAllRoleId()) {
        if (!IsRoleUnlock(roleId)) list.emplace_back(roleId);
    }
    return list;
}

// Searches the list of locked usable heroes, so an id outside GetAllRoleId gives none even though
// it has no record. The list is a temporary that lives as long as the loop, which is why the match
// can be moved out.
std::optional<VONewRoleInfo> NewRoleManager::GetLockRoleInfo(int roleId) const {
    for (VONewRoleInfo& role : GetLockRoleInfoList()) {
        if (role.RoleId == roleId) return std::move(role);
    }
    return std::nullopt;
}

std::vector<VONewRoleInfo> NewRoleManager::GetUnlockRoleInfoList() const {
    std::vector<VONewRoleInfo> list;
    for (const auto& [roleId, record] : m_Record.RoleInfoDict)
        list.emplace_back(*record);
    return list;
}

int NewRoleManager::GetCurrMaxLevelRoleId() const {
    int best = 0;
    int bestLevel = 0;
    for (const auto& [roleId, record] : m_Record.RoleInfoDict) {
        // The test for 0 lets the first hero in whatever its level, and the strict comparison
        // keeps the earlier hero on a tie: levels 30, 45, 45 give the second hero. Zero can stand
        // for nobody because RoleUnlock refuses ids below 1.
        if (best == 0 || record->roleLevel > bestLevel) {
            best = roleId;
            bestLevel = record->roleLevel;
        }
    }
    return best;
}

int NewRoleManager::GetLv40UnlockRoleCount() const {
    int count = 0;
    for (const auto& [roleId, record] : m_Record.RoleInfoDict)
        count += record->roleLevel >= CountedLevel ? 1 : 0;
    return count;
}

// The null test is needed because loading drops null hero records but keeps heroes whose weapon is
// null. Level 39 is not counted, 40 is.
int NewRoleManager::GetLv40WeaponCount() const {
    int count = 0;
    for (const auto& [roleId, record] : m_Record.RoleInfoDict)
        count += record->weaponInfo != nullptr && record->weaponInfo->weaponLevel >= CountedLevel ? 1 : 0;
    return count;
}

int NewRoleManager::GetRoleAttack(int roleId) const {
    DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId);
    if (record == nullptr) throw std::runtime_error("该角色未解锁");
    // The same combat power the hero's record shows.
    return VONewRoleInfo(*record).CalculateRoleCE();
}

VONewWeaponInfo NewRoleManager::GetWeaponInfo(int roleId) const {
    // Dereferenced without a test because GetDBWeaponInfo throws instead of returning null.
    return VONewWeaponInfo(*GetDBWeaponInfo(roleId));
}

DBRef<DBNewWeaponInfo> NewRoleManager::GetDBWeaponInfo(int roleId) const {
    DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId);
    // An owned hero without a weapon record throws the same text as a locked one, so the message
    // alone does not tell the two cases apart.
    if (record == nullptr || record->weaponInfo == nullptr) throw std::runtime_error("该角色未解锁");
    return record->weaponInfo;
}

bool NewRoleManager::IsTeamFull(int teamIndex, int limited) const {
    // Must stay ahead of the size comparison, where a negative limit would turn into a huge
    // size_t. For {7, 9, 0, 0, 0} a limit of 2 is full and a limit of 3 is not.
    if (limited <= 0) return true;
    const std::vector<int>& team = GetTeam(teamIndex);
    if (static_cast<size_t>(limited) > team.size())
        throw std::out_of_range(
            fw::Text::Format("队伍{0}只有{1}个位置，不能检查前{2}个", teamIndex, team.size(), limited));
    return std::find(team.begin(), team.begin() + limited, 0) == team.begin() + limited;
}

bool NewRoleManager::IsTeamEmpty(int teamIndex) const {
    const std::vector<int>& team = GetTeam(teamIndex);
    // Ids below 1 count as nobody here, whereas IsTeamFull looks for exactly 0.
    return std::none_of(team.begin(), team.end(), [](int id) { return id >= 1; });
}

void NewRoleManager::RemoveFromTeam(int roleId, int teamIndex) {
    std::vector<int>& team = Team(teamIndex);
    auto slot = std::find(team.begin(), team.end(), roleId);
    fw::EventComponent* events = GameEntry::Event();
    // Searching for 0 finds an empty slot, so without the first test removing hero 0 would be
    // reported as a success.
    if (roleId == 0 || slot == team.end()) {
        if (events != nullptr)
            events->Fire(this, DBRoleRemoveTeamEvent::Create(roleId, DBResponseResultEnum::FAILURE,
                                                             "角色未在编队中，无法下阵！"));
        return;
    }
    *slot = 0;
    const bool saved = SaveData(true);
    if (events != nullptr)
        events->Fire(
            this, DBRoleRemoveTeamEvent::Create(roleId, SaveResult(saved),
                                                DBResponseEvent::MessageAfterSave(saved, "角色下阵成功！")));
}

// Turns {0, 7, 0, 9, 0} into {7, 9, 0, 0, 0}. The work is done on a copy so that a team already
// packed can be recognised and left without a save. The partition has to be the stable one, or the
// heroes could change their order.
void NewRoleManager::ResetCurrentTeamOrder(int teamIndex) {
    std::vector<int>& team = Team(teamIndex);
    std::vector<int> packed = team;
    std::stable_partition(packed.begin(), packed.end(), [](int id) { return id >= 1; });
    if (packed == team) return;
    team = std::move(packed);
    SaveData(false);
}

// Despite the parameter's name, the listed heroes are the ones taken out: {7, 9, 4} with {9}
// becomes {7, 0, 4}. The gap stays until ResetCurrentTeamOrder packs the team, and no remove event
// is fired.
void NewRoleManager::ResetCurrentTeam(int teamIndex, const std::vector<int>& exceptRoleIdList) {
    if (exceptRoleIdList.empty()) return;
    bool changed = false;
    for (int& id : Team(teamIndex)) {
        if (id > 0 &&
            std::find(exceptRoleIdList.begin(), exceptRoleIdList.end(), id) != exceptRoleIdList.end()) {
            id = 0;
            changed = true;
        }
    }
    if (changed) SaveData(false);
}

// With a limit of 2, {7, 9, 4, 0, 0} becomes {7, 9, 0, 0, 0}; with a limit of 3 nothing changes
// and nothing is saved. As with the listed heroes above, no event is fired.
void NewRoleManager::ResetCurrentTeam(int teamIndex, int limitedNum) {
    std::vector<int>& team = Team(teamIndex);
    if (limitedNum <= 0 || static_cast<size_t>(limitedNum) >= team.size()) return;
    bool changed = false;
    for (size_t i = static_cast<size_t>(limitedNum); i < team.size(); ++i) {
        if (team[i] != 0) {
            team[i] = 0;
            changed = true;
        }
    }
    if (changed) SaveData(false);
}

// Teams are read in the order given and a hero is taken where it first appears: {7, 9} followed by
// {9, 4} gives 7, 9, 4. Ids without a record are left out, so each view record is built from an
// owned hero.
std::vector<VONewRoleInfo> NewRoleManager::InTeamRoleInfos(std::initializer_list<int> teams) const {
    std::vector<VONewRoleInfo> list;
    std::vector<int> seen;
    for (const int team : teams) {
        for (const int id : GetTeam(team)) {
            if (id == 0 || !IsRoleUnlock(id) || std::find(seen.begin(), seen.end(), id) != seen.end())
                continue;
            seen.push_back(id);
            list.push_back(GetRoleInfo(id));
        }
    }
    return list;
}

std::vector<VONewRoleInfo> NewRoleManager::GetAllInTeamRoleInfoList() const {
    // Team 3, the hard-stage team, is not part of this list.
    return InTeamRoleInfos({0, 1, 2});
}

std::vector<VONewRoleInfo> NewRoleManager::GetAllInTeamRoleInfoByStoryList() const {
    return InTeamRoleInfos({1, 2});
}

bool NewRoleManager::IsItemListEnough(const std::vector<std::vector<int>>& list, std::string& msg) const {
    msg.clear();
    for (const std::vector<int>& entry : list) {
        // The inner call clears msg and sets it again on a shortage, so stopping at the first
        // failure leaves that item's name in it.
        if (!IsItemListEnough(entry, msg)) return false;
    }
    return true;
}

bool NewRoleManager::IsItemListEnough(const std::vector<int>& itemList, std::string& msg) const {
    msg.clear();
    // An entry with fewer than three numbers is taken as no cost and counts as held; this also
    // keeps the reads of positions 1 and 2 in range. An entry [1, 501, 20] asks for 20 of item
    // 501.
    if (itemList.size() < 3) return true;
    ItemManager& items = ItemManager::Instance();
    if (items.IsEnoughItem(itemList[1], itemList[2])) return true;
    msg = items.GetItemInfo(itemList[1]).Name;
    return false;
}

bool NewRoleManager::IsResourcesSufficient(int itemId, int cast, std::string& msg) const {
    const bool enough = ItemManager::Instance().GetItemNum(itemId) >= cast;
    // Written on success too, so a text from an earlier check does not linger. Holding exactly the
    // amount is enough: 20 held against a cast of 20 passes.
    msg = enough ? "" : "升级材料不足";
    return enough;
}

} // namespace game
