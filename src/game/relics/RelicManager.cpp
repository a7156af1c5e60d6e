#include "game/relics/RelicManager.h"
#include "game/core/ModuleStart.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/DataTableException.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/RelicService.h"
#include "game/database/events/DBRelicAddEvent.h"
#include "game/database/events/DBRelicGridUnlockEvent.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/relics/AddRelicData.h"

namespace game {

void RelicManager::Init() {
    ModuleStart::LoadOrCreate<RelicService>({.load = [this](std::string_view text) { LoadData(text); },
                                             .create = [this] { InitData(); },
                                             .then = [this] { DealData(); },
                                             .save = [this] { return SaveData(); }});
    // Unsubscribing first keeps a second Init from doubling the handlers.
    Subscribe(false);
    Subscribe(true);
}

void RelicManager::Clear() {
    Subscribe(false);
}

void RelicManager::LoadData(std::optional<std::string_view> sourceData) {
    RelicService& service = RelicService::Instance();
    service.LoadData(sourceData);
    m_BoxData = service.RelicInfo != nullptr ? service.RelicInfo : MakeDB<DBRelicBoxInfo>();
    m_GridData = decltype(m_GridData)(service.GridInfo);
    m_AllHaveRelic = decltype(m_AllHaveRelic)(service.AllHaveRelic);
    m_ShowRelicTalentRed = decltype(m_ShowRelicTalentRed)(service.RelicTalentRed);
}

void RelicManager::InitData() {
    m_BoxData = MakeDB<DBRelicBoxInfo>();
    m_GridData.Clear();
    m_AllHaveRelic.Clear();
    m_ShowRelicTalentRed.Clear();
    try {
        DataTableUtility::GetDRRelicStarLevelLibById(FirstRelicId);
    } catch (const DataTableException& e) {
        // A relic the table lacks would break every relic screen later: the new player goes without.
        fw::Log::Warning("初始遗物{0}缺少配置，未发放：{1}", FirstRelicId, std::string(e.what()));
        return;
    }
    AddRelic(FirstRelicId, 1, false);
    if (fw::EventComponent* events = GameEntry::Event()) {
        std::vector<std::shared_ptr<AddRelicData>> added{
            std::make_shared<AddRelicData>(FirstRelicId, 1, false)};
        events->Fire(this, DBRelicAddEvent::Create(std::move(added)));
    }
}

void RelicManager::AddRelic(int relicId, int number, bool wear) {
    if (DBRef<DBRelicInfo>* record = m_AllHaveRelic.Find(relicId)) {
        (*record)->HaveNumber += number;
        if (wear) (*record)->Wear = true;
        return;
    }
    m_AllHaveRelic.InsertOrAssign(relicId, std::make_shared<DBRelicInfo>(relicId, number, wear));
}

void RelicManager::DealData() {
    const auto& heroes = NewRoleManager::Instance().GetAllUnlockRoles();
    if (m_GridData.Size() < heroes.Size()) {
        for (const auto& hero : heroes)
            CreateNewGridData(hero.first);
    }
    for (const auto& hero : heroes) {
        if (hero.second != nullptr) CheckRoleGridUnLock(*hero.second, false);
    }
}

bool RelicManager::SaveData() {
    RelicService& service = RelicService::Instance();
    service.RelicInfo = m_BoxData;
    service.GridInfo = decltype(service.GridInfo)(m_GridData);
    service.AllHaveRelic = decltype(service.AllHaveRelic)(m_AllHaveRelic);
    service.RelicTalentRed = decltype(service.RelicTalentRed)(m_ShowRelicTalentRed);
    return service.SaveData();
}

void RelicManager::CreateNewGridData(int roleId) {
    if (m_GridData.Contains(roleId)) return;
    DBList<DBRef<DBRelicGridInfo>> grids;
    for (const DRRelicGridLib* row : DataTableUtility::GetAllRelicGridLib())
        grids.push_back(std::make_shared<DBRelicGridInfo>(row->Id()));
    m_GridData.InsertOrAssign(roleId, std::move(grids));
}

void RelicManager::CheckRoleGridUnLock(const DBNewRoleInfo& role, bool save) {
    DBList<DBRef<DBRelicGridInfo>>* grids = m_GridData.Find(role.roleId);
    if (grids == nullptr || grids->empty()) return;
    int unlocked = 0;
    for (const DBRef<DBRelicGridInfo>& grid : *grids) {
        if (grid == nullptr || grid->Status != 2) continue;
        if (role.roleLevel < DataTableUtility::GetRelicGridLibById(grid->Id).UnlockLevel()) continue;
        grid->Status = 0;
        ++unlocked;
    }
    if (unlocked == 0) return;
    // The opened slots are written before they are announced, one event per slot; a change that is
    // not saved here (save false) is written by the caller's save.
    const bool saved = !save || SaveData();
    if (fw::EventComponent* events = GameEntry::Event())
        for (int i = 0; i < unlocked; ++i)
            events->Fire(this, DBRelicGridUnlockEvent::Create(SaveResult(saved)));
}

const DBList<DBRef<DBRelicGridInfo>>* RelicManager::GetRoleRelicGridInfo(int roleId) const {
    return m_GridData.Find(roleId);
}

bool RelicManager::HasRelicBoxKey() const {
    for (const int keyId : RelicBoxKeyIds)
        if (ItemManager::Instance().GetItemNum(keyId) > 0) return true;
    return false;
}

int RelicManager::GetHaveRelicNumber(int relicId) const {
    const DBRef<DBRelicInfo>* record = m_AllHaveRelic.Find(relicId);
    return record != nullptr && *record != nullptr ? (*record)->HaveNumber : 0;
}

void RelicManager::Subscribe(bool on) {
    GameEventSubscriptions handlers({
        {DBRoleUnlockEvent::EventId(), fw::EventHandler::Of(this, &RelicManager::OnRoleUnLock)},
        {DBRoleLevelUpEvent::EventId(), fw::EventHandler::Of(this, &RelicManager::OnRoleLevelUp)},
        {DBRoleBreakThroughEvent::EventId(), fw::EventHandler::Of(this, &RelicManager::OnRoleBreakThrough)},
    });
    if (on)
        handlers.SubscribeAll();
    else
        handlers.UnsubscribeAll();
    m_Subscribed = handlers.IsSubscribed();
}

void RelicManager::OnRoleUnLock(void* sender, const fw::GameEventArgs& args) {
    (void)sender;
    const auto& e = static_cast<const DBRoleUnlockEvent&>(args);
    if (e.ResponseResult == DBResponseResultEnum::SUCCESS) CreateNewGridData(e.RoleId);
}

void RelicManager::OnRoleLevelUp(void* sender, const fw::GameEventArgs& args) {
    (void)sender;
    const auto& e = static_cast<const DBRoleLevelUpEvent&>(args);
    if (e.Role != nullptr) CheckRoleGridUnLock(*e.Role, true);
}

void RelicManager::OnRoleBreakThrough(void* sender, const fw::GameEventArgs& args) {
    (void)sender;
    const auto& e = static_cast<const DBRoleBreakThroughEvent&>(args);
    if (e.Role != nullptr) CheckRoleGridUnLock(*e.Role, true);
}

// ---------------------------------------------------------------- what worn relics give

std::vector<const DRRelicStarLevelLib*> RelicManager::WornRelics(int roleId) const {
    std::vector<const DRRelicStarLevelLib*> worn;
    const DBList<DBRef<DBRelicGridInfo>>* grids = GetRoleRelicGridInfo(roleId);
    if (grids == nullptr) return worn;
    for (const DBRef<DBRelicGridInfo>& grid : *grids)
        if (grid && grid->Status == 1 && grid->RelicId > 0)
            worn.push_back(&DataTableUtility::GetDRRelicStarLevelLibById(grid->RelicId));
    return worn;
}

std::vector<std::pair<int, int>> RelicManager::GetRelicPropertyAddition(int roleId) const {
    std::vector<std::pair<int, int>> additions;
    for (const DRRelicStarLevelLib* relic : WornRelics(roleId))
        for (const std::vector<int>& entry : relic->RelicProperties())
            if (entry.size() >= 2) additions.emplace_back(entry[0], entry[1]);
    return additions;
}

float RelicManager::GetRelicCombatpowerAddition(int roleId) const {
    int sum = 0;
    for (const DRRelicStarLevelLib* relic : WornRelics(roleId))
        sum += relic->Reliccombatpower();
    return static_cast<float>(sum) * 0.001f;
}

int RelicManager::GetRoleRelicTalentAddition(int roleId, int talentType) const {
    int count = 0;
    for (const DRRelicStarLevelLib* relic : WornRelics(roleId))
        for (int talent : relic->Relicctalent())
            if (talent == talentType) ++count;
    if (count == 0) return 0;
    const std::vector<const DRRelicTalentLib*> rows = DataTableUtility::GetRelicTalentLibByType(talentType);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->Talentunlocked() <= count) return (*it)->Talentvalue();
    return 0;
}

} // namespace game
