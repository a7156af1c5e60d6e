#include "game/heroes/NewRoleManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "framework/EventComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/NewRoleService.h"
#include "game/database/events/DBRoleAddTeamEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/heroes/ItemManager.h"

namespace game {

namespace {

std::vector<int> EmptyTeam() {
    return std::vector<int>(NewRoleManager::TeamSlotCount, 0);
}

std::string Localized(const char* key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    if (localization == nullptr) return key;
    return localization->GetString(key);
}

} // namespace

void NewRoleManager::Init() {
    m_NewRoleIdList.clear();
    m_AllRoleId.reset(); // read again from this run's tables
    ModuleStart::LoadOrCreate<NewRoleService>({.load = [this](std::string_view text) { LoadData(text); },
                                               .loaded =
                                                   [this] {
                                                       CheckDifficultyCurrentTeamRoleIdList();
                                                       // A team of nobody (the copy of a save made before
                                                       // the starting hero joined, say) cannot fight.
                                                       if (GetTeamRoleIds(0).empty())
                                                           RestoreStartingTeam(EmptyTeamWhy);
                                                   },
                                               .create =
                                                   [this] {
                                                       m_Record.RoleInfoDict.Clear();
                                                       m_Record.CurrentTeamRoleIdList = EmptyTeam();
                                                       m_Record.FirstTeamRoleIdList = EmptyTeam();
                                                       m_Record.SecondTeamRoleIdList = EmptyTeam();
                                                       m_Record.DifficultyCurrentTeamRoleIdList = EmptyTeam();
                                                       m_Record.BreakthroughRewardInfoDic.Clear();
                                                   },
                                               .restore = [this] { RestoreStartingTeam(RebuiltWhy); },
                                               .save = [this] { return SaveData(true); },
                                               .saveWhen = ModuleStart::SaveWhen::Created});
    InitPool();
}

void NewRoleManager::RestoreStartingTeam(const char* why) {
    for (const std::vector<int>& entry : DataTableUtility::GetDRGameBasic().InitialBackpPack()) {
        if (entry.size() < 2 || entry[0] != StartingHeroEntryKind) continue;
        const int roleId = entry[1];
        if (!IsRoleUnlock(roleId)) RoleUnlock(roleId, StartingTeamRestoreReason);
        if (!IsInTeam(roleId, 0)) AddToTeam(roleId, 0);
        fw::Log::Warning("{0}：起始英雄{1}已放回当前队伍，以免出战时没有英雄", why, roleId);
    }
}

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
        if (m_Record.RoleInfoDict.At(roleId) == nullptr) {
            fw::Log::Error("角色{0}的存档记录为空，已忽略。", roleId);
            m_Record.RoleInfoDict.Erase(roleId);
        }
    }
}

bool NewRoleManager::SaveData(bool updateRedTag) {
    NewRoleService& service = NewRoleService::Instance();
    service.Record = NewRoleRecord(m_Record);
    return service.SaveData(updateRedTag);
}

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

VONewRoleInfo NewRoleManager::GetRoleInfo(int roleId) const {
    if (DBRef<DBNewRoleInfo> record = GetDBRoleInfo(roleId)) return VONewRoleInfo(*record);
    return VONewRoleInfo(roleId);
}

void NewRoleManager::RoleUnlock(int roleId, const std::string& reason) {
    if (roleId < 1) throw std::invalid_argument("角色id不正确！");
    const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(roleId);
    const DRNewWeaponBase& weaponRow = DataTableUtility::GetDRWeaponBaseNew(row.RoleWeapon());
    if (std::find(m_NewRoleIdList.begin(), m_NewRoleIdList.end(), roleId) == m_NewRoleIdList.end() &&
        !m_Record.RoleInfoDict.Empty()) {
        m_NewRoleIdList.push_back(roleId);
    }
    auto record = MakeDB<DBNewRoleInfo>();
    record->roleId = roleId;
    record->roleLevel = row.RoleLevel().empty() ? 1 : row.RoleLevel()[0];
    record->roleStar = row.RoleStar().empty() ? 1 : row.RoleStar()[0];
    record->roleStarPhase = 0;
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
    const bool saved = SaveData(true);
    fw::Log::Info("角色解锁成功！roleId={0} 来源：{1}", roleId, reason);
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(this, DBRoleUnlockEvent::Create(roleId, SaveResult(saved),
                                                     DBResponseEvent::MessageAfterSave(saved)));
}

void NewRoleManager::RewardRoleUnlock(int roleId, const std::string& reason) {
    if (IsRoleUnlock(roleId)) {
        if (fw::EventComponent* events = GameEntry::Event())
            events->Fire(this, DBRoleUnlockEvent::Create(roleId, DBResponseResultEnum::FAILURE, ""));
        return;
    }
    RoleUnlock(roleId, reason);
}

void NewRoleManager::RoleGet(int roleId, const std::string& reason) {
    if (IsRoleUnlock(roleId)) {
        const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(roleId);
        ItemManager::Instance().AddItem(row.RoleFragment(), row.RoleTransformPiece(), reason);
        return;
    }
    RewardRoleUnlock(roleId, reason);
}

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
    return const_cast<NewRoleManager*>(this)->Team(teamIndex);
}

const std::vector<int>& NewRoleManager::GetAllRoleId() {
    if (!m_AllRoleId) {
        std::vector<int> ids;
        for (const DRNewRoleBase* row : DataTableUtility::GetDRRoleBaseCanUse(GameEntry::GameConfig()))
            ids.push_back(row->Id());
        m_AllRoleId = std::move(ids);
    }
    return *m_AllRoleId;
}

std::vector<std::optional<VONewRoleInfo>> NewRoleManager::GetCurrentTeamRoleInfoList(int index) const {
    std::vector<std::optional<VONewRoleInfo>> slots;
    for (const int id : GetTeam(index)) {
        if (id == 0)
            slots.emplace_back(std::nullopt);
        else
            slots.emplace_back(GetRoleInfo(id));
    }
    return slots;
}

std::vector<int> NewRoleManager::GetTeamRoleIds(int teamIndex) const {
    std::vector<int> ids;
    for (const int id : GetTeam(teamIndex)) {
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

bool NewRoleManager::IsInTeam(int roleId, int teamIndex) const {
    const std::vector<int>& team = GetTeam(teamIndex);
    return std::find(team.begin(), team.end(), roleId) != team.end();
}

bool NewRoleManager::IsTeamFull(int teamIndex) const {
    const std::vector<int>& team = GetTeam(teamIndex);
    return std::find(team.begin(), team.end(), 0) == team.end();
}

bool NewRoleManager::AddToTeam(int roleId, int teamIndex) {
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
    std::vector<int>& team = Team(teamIndex);
    *std::find(team.begin(), team.end(), 0) = roleId;
    const bool saved = SaveData(false);
    if (events != nullptr)
        events->Fire(this,
                     DBRoleAddTeamEvent::Create(roleId, teamIndex, SaveResult(saved),
                                                DBResponseEvent::MessageAfterSave(
                                                    saved, fw::Text::Format("{0}加入编队成功！", roleId))));
    return true;
}

} // namespace game
