/*
 * Keeps the player's relics in memory as four linked records: the chest box, each hero's grids,
 * the owned relics and the dismissed talent marks. Init loads or creates them and subscribes to
 * the hero events that add or open grids; SaveData hands all four to RelicService. Whether a relic
 * is worn is stored twice, as a flag on its owned record and as its id in a grid, so wearing,
 * uninstalling and level-ups must change both sides. Copies arrive through AddRelic, which
 * announces but does not save, so its callers save themselves. Bonuses are computed on demand from
 * the worn grids.
 */
#include "game/relics/RelicManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/ReferencePool.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/data/DataTableException.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/RelicService.h"
#include "game/database/events/DBRelicAddEvent.h"
#include "game/database/events/DBRelicBoxLevelRewardReceiveEvent.h"
#include "game/database/events/DBRelicBoxOpenEvent.h"
#include "game/database/events/DBRelicGridUnlockEvent.h"
#include "game/database/events/DBRelicLevelUpEvent.h"
#include "game/database/events/DBRelicUnstallEvent.h"
#include "game/database/events/DBRelicWearEvent.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/relics/AddRelicData.h"
#include "game/relics/CardUtility.h"
#include "game/relics/RelicTalentTypeEnum.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/UIExtension.h"

namespace game {

namespace {

// One gain or use of relics for the analytics item path.
void ReportRelics(bool isGet, int relicId, int number, const std::string& reason) {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    // Analytics is optional: without an SDK the relic change still goes ahead and is merely not
    // reported.
    if (sdk == nullptr) return;
    sdk->ItemChange({.isGet = isGet,
                     .itemType = "遗物",
                     .itemName = std::to_string(relicId),
                     .itemNum = number,
                     .method = reason,
                     .reason = reason});
}

// Hands the event to the event component, which takes over the pooled arguments. With no component
// nobody would consume them, so they go back to the reference pool here.
void FireEvent(void* sender, fw::GameEventArgs* args) {
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(sender, args);
    else
        fw::ReferencePool::Release(args);
}

// Looks a relic up by its own id; each level of a relic is a separate row with its own id, linked
// by Nextlevel. A missing row raises DataTableException, which InitData and OpenRelicBox catch
// before anything is granted or spent.
const DRRelicStarLevelLib& RelicRow(int relicId) {
    return DataTableUtility::GetDRRelicStarLevelLibById(relicId);
}

// The box a key opens: its card group and the box experience one key gives; a key other than the
// first two opens the rare box.
struct BoxKind {
    int group;
    int exp;
};
// The experience is per key, so three silver keys give 3 * 5 = 15 and two keys of the rare box
// give 2 * 12 = 24. OpenRelicBox does that multiplication.
BoxKind BoxOf(int keyId) {
    if (keyId == RelicManager::CopperKeyId) return {RelicManager::CopperGroup, 1};
    if (keyId == RelicManager::SilverKeyId) return {RelicManager::SilverGroup, 5};
    return {RelicManager::GoldGroup, 12};
}

} // namespace

void RelicManager::Init() {
    // The pool is derived data and is not saved. It is emptied here and filled again from the
    // owned relics by DealData, and by AddRoleRelicType when a new relic arrives.
    m_RoleRelicTypePool.clear();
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

// Takes the module's values over from the service after it has read the file or the given text. A
// module without box data gets a fresh record, because the box methods dereference m_BoxData
// without a null check.
void RelicManager::LoadData(std::optional<std::string_view> sourceData) {
    RelicService& service = RelicService::Instance();
    service.LoadData(sourceData);
    m_BoxData = service.RelicInfo != nullptr ? service.RelicInfo : MakeDB<DBRelicBoxInfo>();
    m_GridData = decltype(m_GridData)(service.GridInfo);
    m_AllHaveRelic = decltype(m_AllHaveRelic)(service.AllHaveRelic);
    m_ShowRelicTalentRed = decltype(m_ShowRelicTalentRed)(service.RelicTalentRed);
}

// The state of a new player: an empty box record, no grids and one copy of the first relic, not
// worn. Grids are left to DealData, which knows the unlocked heroes.
void RelicManager::InitData() {
    m_BoxData = MakeDB<DBRelicBoxInfo>();
    m_GridData.Clear();
    m_AllHaveRelic.Clear();
    m_ShowRelicTalentRed.Clear();
    try {
        // Called only for its exception: the row is probed before AddRelic, so a missing row
        // leaves no half-added relic behind.
        RelicRow(FirstRelicId);
    } catch (const DataTableException& e) {
        // A relic the table lacks would break every relic screen later: the new player goes without.
        fw::Log::Warning("初始遗物{0}缺少配置，未发放：{1}", FirstRelicId, std::string(e.what()));
        return;
    }
    AddRelic({std::make_shared<AddRelicData>(FirstRelicId, 1, false)});
}

// Adds the whole batch first and then fires a single event, so listeners see the final counts.
// Null entries are skipped when adding, but the event carries the list as it was given. Nothing is
// written to disk here; the caller must follow with SaveData.
void RelicManager::AddRelic(const std::vector<std::shared_ptr<AddRelicData>>& data) {
    for (const std::shared_ptr<AddRelicData>& entry : data)
        if (entry != nullptr) AddRelic(entry->RelicId, entry->Number, entry->Wear);
    FireEvent(this, DBRelicAddEvent::Create(data));
}

void RelicManager::AddRelic(int relicId, int number, bool wear) {
    if (DBRef<DBRelicInfo>* record = m_AllHaveRelic.Find(relicId)) {
        (*record)->HaveNumber += number;
        // The flag is only ever raised here. Adding spare copies with wear false must not take off
        // a relic the hero is wearing; clearing the flag is left to RelicWear, RelicUninstall and
        // the level-ups.
        if (wear) (*record)->Wear = true;
    } else {
        m_AllHaveRelic.InsertOrAssign(relicId, std::make_shared<DBRelicInfo>(relicId, number, wear));
        // Only a relic without a record needs this, since further copies of the same id cannot
        // bring a new hero and type pair.
        AddRoleRelicType(relicId);
    }
    ReportRelics(true, relicId, number, "获得遗物");
}

// Records that the relic's hero has owned a relic of this type. The set holds a type once however
// many relics share it, which lets RoleIsRelicWear compare its size with the number of worn
// relics.
void RelicManager::AddRoleRelicType(int relicId) {
    const DRRelicStarLevelLib& row = RelicRow(relicId);
    m_RoleRelicTypePool[row.RelicRole()].insert(row.RelicType());
}

// Brings the loaded or new records in line with the current heroes and tables: missing grids,
// grids the hero's level has already earned, missing talent marks, then the type pool. The grids
// have to exist before the unlock check, which does nothing for a hero without them.
void RelicManager::DealData() {
    const auto& heroes = NewRoleManager::Instance().GetAllUnlockRoles();
    // The size comparison is a shortcut for the usual case in which every hero has grids. When it
    // fails, all heroes are passed on, since CreateNewGridData leaves existing grids alone.
    if (m_GridData.Size() < heroes.Size()) {
        for (const auto& hero : heroes)
            CreateNewGridData(hero.first);
    }
    for (const auto& hero : heroes) {
        // Saving is off here, so a start with many heroes does not write the file once per hero.
        if (hero.second != nullptr) CheckRoleGridUnLock(*hero.second, false);
    }
    // Talent types absent from the stored marks are added as false, meaning the red mark has not
    // been dismissed. Marks already stored keep their value.
    if (m_ShowRelicTalentRed.Size() != engine::EnumValues<RelicTalentTypeEnum>().size())
        for (const RelicTalentTypeEnum type : engine::EnumValues<RelicTalentTypeEnum>())
            if (!m_ShowRelicTalentRed.Contains(static_cast<int>(type)))
                m_ShowRelicTalentRed.InsertOrAssign(static_cast<int>(type), false);
    // The stored records were held to the relic table as they were read.
    for (const auto& [relicId, record] : m_AllHaveRelic)
        if (record != nullptr) AddRoleRelicType(relicId);
}

// Every field is handed to the service before its own save runs, because the service writes what
// it holds and not what the manager holds. The result tells callers whether the write succeeded,
// and several pass it on in their event.
bool RelicManager::SaveData() {
    RelicService& service = RelicService::Instance();
    service.RelicInfo = m_BoxData;
    service.GridInfo = decltype(service.GridInfo)(m_GridData);
    service.AllHaveRelic = decltype(service.AllHaveRelic)(m_AllHaveRelic);
    service.RelicTalentRed = decltype(service.RelicTalentRed)(m_ShowRelicTalentRed);
    return service.SaveData();
}

void RelicManager::CreateNewGridData(int roleId) {
    // Must stay first: building the list again would wipe the hero's opened grids and the relics
    // in them.
    if (m_GridData.Contains(roleId)) return;
    DBList<DBRef<DBRelicGridInfo>> grids;
    for (const DRRelicGridLib* row : DataTableUtility::GetAllRelicGridLib())
        grids.push_back(std::make_shared<DBRelicGridInfo>(row->Id()));
    m_GridData.InsertOrAssign(roleId, std::move(grids));
}

// Opens the hero's locked grids whose required level has been reached, moving their status from 2
// to 0. With requirements of 10, 20 and 30, a hero at level 20 gets the first two. Grids already
// open or worn are passed over, including those bought early with diamonds, so calling it
// repeatedly is harmless.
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
    // Most level-ups open nothing, and leaving here spares them a file write and an event.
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
    // An unknown relic and an empty record both count as zero copies, so callers need no check of
    // their own.
    return record != nullptr && *record != nullptr ? (*record)->HaveNumber : 0;
}

// The same list of events and handlers serves both directions, so a handler added here is also the
// one removed later. A new event belongs in this list only.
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
    // A failed unlock must not leave grids for a hero the player does not own. The new grids stay
    // in memory until the next SaveData.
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
    // Gathers the table rows of the relics in the hero's worn grids, the common source of the
    // property, combat power and talent sums. It reads the grids and not the Wear flags, which is
    // why a grid must never keep the id of a relic that was taken off. The pointers refer to table
    // rows and are not the caller's to free.
    std::vector<const DRRelicStarLevelLib*> worn;
    const DBList<DBRef<DBRelicGridInfo>>* grids = GetRoleRelicGridInfo(roleId);
    if (grids == nullptr) return worn;
    for (const DBRef<DBRelicGridInfo>& grid : *grids)
        if (grid && grid->Status == 1 && grid->RelicId > 0)
            worn.push_back(&DataTableUtility::GetDRRelicStarLevelLibById(grid->RelicId));
    return worn;
}

// Lists property and value pairs without merging them: two relics that both raise property 5 by 10
// give (5, 10) twice, and the caller adds them up. Table entries with fewer than two numbers are
// skipped.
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
    // The table holds thousandths. Relics of 300 and 450 sum to 750 as integers and give 0.75,
    // with a single conversion at the end.
    return static_cast<float>(sum) * 0.001f;
}

// Gives the value of the highest talent step the worn relics reach. The rows are searched from the
// last one back, which relies on their thresholds rising: with thresholds 2, 4 and 6 and a count
// of 5, the step at 6 fails and the one at 4 is returned. Below the first threshold the result is
// 0.
int RelicManager::GetRoleRelicTalentAddition(int roleId, int talentType) const {
    const int count = TalentCount(roleId, talentType);
    if (count == 0) return 0;
    const std::vector<const DRRelicTalentLib*> rows = DataTableUtility::GetRelicTalentLibByType(talentType);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->Talentunlocked() <= count) return (*it)->Talentvalue();
    return 0;
}

// Counts occurrences, not relics: a relic that lists the talent twice adds two.
int RelicManager::TalentCount(int roleId, int talentType) const {
    int count = 0;
    for (const DRRelicStarLevelLib* relic : WornRelics(roleId))
        count += static_cast<int>(
            std::count(relic->Relicctalent().begin(), relic->Relicctalent().end(), talentType));
    return count;
}

// Tells whether the hero could wear one more relic, not whether one is worn. It needs an open grid
// and more owned types than worn relics, and the comparison works because RelicWear allows one
// worn relic per type. With three types owned and two relics worn, an open grid gives true; with
// all three worn it gives false.
bool RelicManager::RoleIsRelicWear(int roleId) const {
    const DBList<DBRef<DBRelicGridInfo>>* grids = GetRoleRelicGridInfo(roleId);
    const std::set<int>* types = GetRoleRelicTypes(roleId);
    if (grids == nullptr || types == nullptr) return false;
    const bool openGrid = std::any_of(grids->begin(), grids->end(), [](const DBRef<DBRelicGridInfo>& grid) {
        return grid != nullptr && grid->Status == DBRelicGridInfo::StatusOpen;
    });
    return openGrid && static_cast<int>(types->size()) > GetRoleRelicNum(roleId);
}

// The mark shows while the talent gives this hero a bonus and the player has not dismissed it.
// Dismissal is stored by talent type alone, so opening the talent on one hero clears its mark for
// all heroes.
bool RelicManager::ShowRelicTalentRedtag(int roleId, int talentType) const {
    const bool* dismissed = m_ShowRelicTalentRed.Find(talentType);
    return (dismissed == nullptr || !*dismissed) && GetRoleRelicTalentAddition(roleId, talentType) != 0;
}

void RelicManager::OpenTalentPopup(int roleId, const VORelicTalentItemInfo& talent) {
    // With a count of 0 or 1 the popup still opens, but the mark is not dismissed and can appear
    // later when the talent grows.
    if (talent.CurrentNumber > 1) {
        if (bool* dismissed = m_ShowRelicTalentRed.Find(talent.RelicTalenType)) {
            *dismissed = true;
            SaveData();
        }
    }
    OpenForm(UIFormId::RelicTalentInfoForm, std::any(RelicTalentInfoData(roleId, talent.RelicTalenType)));
}

VORelicTalentPopupInfo RelicManager::GetRelicTalentPopupInfo(int roleId, int talentType) const {
    return VORelicTalentPopupInfo(DataTableUtility::GetRelicTalentLibByType(talentType),
                                  TalentCount(roleId, talentType));
}

// ---------------------------------------------------------------- grids, wearing and queries

void RelicManager::UnlockGridByDiamond(int roleId, int gridId) {
    // The order matters for the player's diamonds: the grid is checked, then paid for, and only
    // then opened and saved. A failed check or payment leaves the grid locked and is announced as
    // a failure; a hero without grids returns with no event.
    DBList<DBRef<DBRelicGridInfo>>* grids = m_GridData.Find(roleId);
    if (grids == nullptr) return;
    auto grid = std::find_if(grids->begin(), grids->end(), [gridId](const DBRef<DBRelicGridInfo>& g) {
        return g != nullptr && g->Id == gridId;
    });
    // Diamonds are never charged for a grid that would not open.
    if (grid == grids->end() || (*grid)->Status != DBRelicGridInfo::StatusLocked) {
        fw::Log::Warning("英雄{0}没有未解锁的遗物格{1}，不扣钻石", roleId, gridId);
        FireEvent(this, DBRelicGridUnlockEvent::Create(DBResponseResultEnum::FAILURE));
        return;
    }
    const int price = DataTableUtility::GetRelicGridLibById(gridId).UnlockDiamond();
    if (!ItemManager::Instance().RemoveItem(ItemIdEnum::Diamond, price, "解锁遗物格")) {
        FireEvent(this, DBRelicGridUnlockEvent::Create(DBResponseResultEnum::FAILURE));
        return;
    }
    (*grid)->Status = DBRelicGridInfo::StatusOpen;
    const bool saved = SaveData();
    FireEvent(this, DBRelicGridUnlockEvent::Create(SaveResult(saved)));
    CommonUtilityUI::FlyUIText(LocalizedText("text_relics_unlock"));
}

// Puts an owned relic into an open or occupied grid of its hero and keeps two rules: a relic sits
// in one grid at most, and a hero wears one relic per type. Grids that would break them are freed
// first, then the target is filled. A refused request changes nothing and fires no event.
bool RelicManager::RelicWear(const VORelicItemInfo& selectRelic, int gridId) {
    DBRef<DBRelicInfo>* record = m_AllHaveRelic.Find(selectRelic.Id);
    DBList<DBRef<DBRelicGridInfo>>* grids = m_GridData.Find(selectRelic.RoleId);
    DBRelicGridInfo* target = nullptr;
    if (grids != nullptr)
        for (const DBRef<DBRelicGridInfo>& grid : *grids)
            if (grid != nullptr && grid->Id == gridId) target = grid.get();
    // The screens only offer owned relics and the open grids of their hero; anything else would break
    // the rule that a worn relic sits in an open grid of its own hero.
    const char* why = record == nullptr || *record == nullptr || (*record)->HaveNumber < 1 ? "没有这件遗物"
                      : target == nullptr                               ? "格子不属于该英雄"
                      : target->Status == DBRelicGridInfo::StatusLocked ? "格子尚未解锁"
                                                                        : nullptr;
    if (why != nullptr) {
        fw::Log::Warning("遗物{0}不能装到英雄{1}的遗物格{2}：{3}", selectRelic.Id, selectRelic.RoleId, gridId,
                         std::string(why));
        return false;
    }
    DBRelicInfo& relic = **record;
    // A relic that is already worn is being moved, so its old grid is emptied. No type check is
    // needed, because it was itself the only worn relic of its type.
    if (relic.Wear) {
        for (const DBRef<DBRelicGridInfo>& grid : *grids)
            if (grid != nullptr && grid->Status == DBRelicGridInfo::StatusWorn &&
                grid->RelicId == selectRelic.Id) {
                grid->Status = DBRelicGridInfo::StatusOpen;
                grid->RelicId = 0;
            }
    } else {
        // A relic not yet worn pushes out a worn one of the same type, whichever grid that sits
        // in. Putting a type 2 relic into grid 3 while another type 2 relic is in grid 1 opens
        // grid 1 again.
        for (const DBRef<DBRelicGridInfo>& grid : *grids) {
            if (grid == nullptr || grid->Status != DBRelicGridInfo::StatusWorn) continue;
            if (RelicRow(grid->RelicId).RelicType() != selectRelic.RelicType) continue;
            if (DBRef<DBRelicInfo>* other = m_AllHaveRelic.Find(grid->RelicId)) (*other)->Wear = false;
            grid->Status = DBRelicGridInfo::StatusOpen;
            grid->RelicId = 0;
        }
    }
    relic.Wear = true;
    // If the target is still occupied here, it holds a different relic, since the loops above have
    // already freed any grid with the selected one. That relic loses its flag before its id is
    // overwritten; otherwise it would count as worn without a grid.
    if (target->Status == DBRelicGridInfo::StatusWorn)
        if (DBRef<DBRelicInfo>* held = m_AllHaveRelic.Find(target->RelicId)) (*held)->Wear = false;
    target->Status = DBRelicGridInfo::StatusWorn;
    target->RelicId = selectRelic.Id;
    FireEvent(this, DBRelicWearEvent::Create(selectRelic.Id));
    SaveData();
    return true;
}

// Clears both sides of the worn state, the flag on the owned record and the grid that holds the
// id. Either part is skipped when its record is missing, and the event is fired in any case.
void RelicManager::RelicUninstall(const VORelicItemInfo& relic) {
    if (DBRef<DBRelicInfo>* record = m_AllHaveRelic.Find(relic.Id)) (*record)->Wear = false;
    if (DBList<DBRef<DBRelicGridInfo>>* grids = m_GridData.Find(relic.RoleId))
        for (const DBRef<DBRelicGridInfo>& grid : *grids)
            if (grid != nullptr && grid->Status == DBRelicGridInfo::StatusWorn && grid->RelicId == relic.Id) {
                grid->Status = DBRelicGridInfo::StatusOpen;
                grid->RelicId = 0;
            }
    FireEvent(this, DBRelicUnstallEvent::Create(relic.Id));
    SaveData();
}

bool RelicManager::IsWearRelic(int relicId) const {
    const DBRef<DBRelicInfo>* record = m_AllHaveRelic.Find(relicId);
    return record != nullptr && *record != nullptr && (*record)->Wear;
}

int RelicManager::GetRoleRelicNum(int roleId) const {
    const DBList<DBRef<DBRelicGridInfo>>* grids = GetRoleRelicGridInfo(roleId);
    if (grids == nullptr) return 0;
    return static_cast<int>(
        std::count_if(grids->begin(), grids->end(), [](const DBRef<DBRelicGridInfo>& grid) {
            return grid != nullptr && grid->Status == DBRelicGridInfo::StatusWorn;
        }));
}

bool RelicManager::HasNext(int relicId) const {
    // A next level of 0 marks the end of a relic's chain; the merging methods use the same test.
    return RelicRow(relicId).Nextlevel() != 0;
}

const std::set<int>* RelicManager::GetRoleRelicTypes(int roleId) const {
    const auto it = m_RoleRelicTypePool.find(roleId);
    return it != m_RoleRelicTypePool.end() ? &it->second : nullptr;
}

// Swaps the id inside the worn grid and leaves the grid worn, so a level-up does not take the
// relic off. The flags are the caller's part: it clears the old record's and passes worn on to
// AddRelic for the new one.
void RelicManager::ReplaceWornRelic(int roleId, int relicId, int nextRelicId) {
    if (DBList<DBRef<DBRelicGridInfo>>* grids = m_GridData.Find(roleId))
        for (const DBRef<DBRelicGridInfo>& grid : *grids)
            if (grid != nullptr && grid->Status == DBRelicGridInfo::StatusWorn && grid->RelicId == relicId)
                grid->RelicId = nextRelicId;
}

void RelicManager::OpenForm(UIFormId id, const std::any& data) const {
    // A handler set in m_OpenForm takes the place of the UI system entirely; nothing is opened
    // twice.
    if (m_OpenForm) {
        m_OpenForm(id, data);
        return;
    }
    UIExtension::OpenUIForm(GameEntry::UI(), id, data);
}

// ---------------------------------------------------------------- levels and merging

VORelicLevelUpInfo RelicManager::GetRelicLevelUpInfo(const VORelicPropertyInfo& relic) const {
    return VORelicLevelUpInfo(relic, GetHaveRelicNumber(relic.RelicItem.Id));
}

// Turns LevelUpConsume copies of a relic into one copy of its next level. If the relic was worn,
// the grid switches to the new id and the flag moves with it, even when spare copies of the old
// level remain.
bool RelicManager::RelicLevelUp(const VORelicLevelUpInfo& relic) {
    const VORelicItemInfo& current = relic.CurrentRelicInfo;
    DBRef<DBRelicInfo>* record = m_AllHaveRelic.Find(current.Id);
    // Fewer copies than the level-up consumes would leave a negative count and a free copy of the next
    // row: the level-up is refused.
    const int held = record != nullptr && *record != nullptr ? (*record)->HaveNumber : 0;
    if (relic.LevelUpConsume < 1 || held < relic.LevelUpConsume) {
        fw::Log::Warning("遗物{0}升级需要{1}件，只有{2}件，未升级", current.Id, relic.LevelUpConsume, held);
        return false;
    }
    // The record cannot be null here: the check above requires at least one copy to be consumed
    // and held, and a missing record counts as zero.
    DBRelicInfo& info = **record;
    const bool worn = info.Wear;
    info.HaveNumber -= relic.LevelUpConsume;
    if (worn) {
        ReplaceWornRelic(current.RoleId, current.Id, relic.NextRelicInfo.Id);
        info.Wear = false;
    }
    ReportRelics(false, current.Id, relic.LevelUpConsume, "升级消耗遗物");
    AddRelic({std::make_shared<AddRelicData>(relic.NextRelicInfo.Id, 1, worn)});
    SaveData();
    OpenForm(UIFormId::RelicGetPopupForm,
             std::any(std::make_shared<VORelicGetPopupInfo>(
                 0, std::vector<VORelicItemInfo>{relic.NextRelicInfo}, VORelicGetPopupInfo::LevelledUp)));
    FireEvent(this, DBRelicLevelUpEvent::Create());
    return true;
}

// Merges every listed relic as often as its copies allow, in one pass. New copies are collected
// and added only after the loop, so a relic just produced is not merged again in the same call.
// Quality and then star, highest first, set the order in which the results are shown.
void RelicManager::AllRelicLevelUp(const std::vector<VOBagRelicItemInfo>& list) {
    std::vector<VOBagRelicItemInfo> ordered = list;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const VOBagRelicItemInfo& a, const VOBagRelicItemInfo& b) {
                         if (a.RelicItem.Quality != b.RelicItem.Quality)
                             return a.RelicItem.Quality > b.RelicItem.Quality;
                         return a.RelicItem.Star > b.RelicItem.Star;
                     });
    std::vector<std::shared_ptr<AddRelicData>> additions;
    std::vector<VORelicItemInfo> shown;
    for (const VOBagRelicItemInfo& entry : ordered) {
        DBRef<DBRelicInfo>* record = m_AllHaveRelic.Find(entry.RelicItem.Id);
        // The list may name a relic once per copy, as GetRoleAllRelicInfo does. The first entry
        // uses up all full sets, and the later ones stop here because fewer than MergeCopies
        // remain.
        if (record == nullptr || *record == nullptr || (*record)->HaveNumber < MergeCopies) continue;
        const DRRelicStarLevelLib& row = RelicRow(entry.RelicItem.Id);
        if (row.Nextlevel() == 0) continue;
        DBRelicInfo& info = **record;
        // Whole sets are merged and the remainder stays. If a merge took 3 copies, 7 would give 2
        // of the next level and leave 1, and the report would show 6 used.
        const int merged = info.HaveNumber / MergeCopies;
        info.HaveNumber %= MergeCopies;
        const bool worn = info.Wear;
        if (worn) {
            ReplaceWornRelic(row.RelicRole(), info.RelicId, row.Nextlevel());
            info.Wear = false;
        }
        const VORelicItemInfo next(row.Nextlevel());
        shown.insert(shown.end(), static_cast<size_t>(merged), next);
        ReportRelics(false, info.RelicId, merged * MergeCopies, "一键升级消耗遗物");
        additions.push_back(std::make_shared<AddRelicData>(row.Nextlevel(), merged, worn));
    }
    if (additions.empty()) return;
    AddRelic(additions);
    OpenForm(UIFormId::RelicGetPopupForm, std::any(std::make_shared<VORelicGetPopupInfo>(
                                              0, std::move(shown), VORelicGetPopupInfo::LevelledUp)));
    FireEvent(this, DBRelicLevelUpEvent::Create());
    SaveData();
}

// Lists each hero once, in the order their relics are met, if one of their relics has enough
// copies to merge and a next level to merge into.
std::vector<int> RelicManager::GetCanRelicLevelUpRoleList() const {
    std::vector<int> roles;
    for (const auto& [relicId, record] : m_AllHaveRelic) {
        if (record == nullptr || record->HaveNumber < MergeCopies) continue;
        const DRRelicStarLevelLib& row = RelicRow(relicId);
        if (row.Nextlevel() == 0) continue;
        if (std::find(roles.begin(), roles.end(), row.RelicRole()) == roles.end())
            roles.push_back(row.RelicRole());
    }
    return roles;
}

// ---------------------------------------------------------------- boxes

bool RelicManager::OpenRelicBox(int keyId, int number) {
    // The amount is tested first, so a zero or negative number is refused without asking for the
    // keys. The player is sent to the shop only when an SDK is present and its switch is on; the
    // failure event is fired either way.
    if (number < 1 || !ItemManager::Instance().IsEnoughItem(keyId, number)) {
        CommonUtilityUI::FlyUIText(LocalizedText("text_relics_insufficient"));
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        if (sdk != nullptr && sdk->GetInpSwitch())
            OpenForm(UIFormId::MenuForm, std::any(MenuPanelIndexEnum::Mall));
        FireEvent(this, DBRelicBoxOpenEvent::Create(nullptr, DBResponseResultEnum::FAILURE));
        return false;
    }
    const BoxKind box = BoxOf(keyId);
    // Everything that can fail is resolved before a key is spent: the group's row, the draw and the
    // relic rows of the cards.
    std::vector<std::shared_ptr<AddRelicData>> additions;
    std::vector<VORelicItemInfo> shown;
    try {
        if (!CardUtility::HasPoolRow(box.group))
            throw DataTableException(fw::Text::Format("卡池表.xlsx中{0}组卡池找不到玩家等级为{1}级的数据！",
                                                      box.group, PlayerManager::Instance().GetPlayerLevel()));
        for (const ExtractCardItemInfo& card : CardUtility::ExtractCardData(box.group, number)) {
            shown.emplace_back(card.ItemId);
            additions.push_back(std::make_shared<AddRelicData>(card.ItemId, card.ItemNumber, false));
        }
    } catch (const std::exception& e) {
        fw::Log::Error("遗物宝箱{0}（卡池{1}）无法开启，钥匙未消耗：{2}", keyId, box.group,
                       std::string(e.what()));
        FireEvent(this, DBRelicBoxOpenEvent::Create(nullptr, DBResponseResultEnum::FAILURE));
        return false;
    }
    // The draw is already made but still only in local lists, so a refused key payment returns
    // with nothing granted. Experience, relics and the save follow only after the keys are gone.
    if (!ItemManager::Instance().RemoveItem(keyId, number,
                                            fw::Text::Format("开启遗物宝箱：{0}数量：{1}", keyId, number))) {
        FireEvent(this, DBRelicBoxOpenEvent::Create(nullptr, DBResponseResultEnum::FAILURE));
        return false;
    }
    CalculateBoxLevel(number * box.exp);
    AddRelic(additions);
    const bool saved = SaveData();
    FireEvent(this, DBRelicBoxOpenEvent::Create(std::make_shared<VORelicGetPopupInfo>(
                                                    keyId, std::move(shown), VORelicGetPopupInfo::BoxOpened),
                                                SaveResult(saved)));
    return true;
}

// Adds experience and climbs as many box levels as it pays for. With 8 stored, 5 gained and 10
// needed, the total of 13 raises the level and carries 3 into the next pass, where it is stored if
// the next level needs more.
void RelicManager::CalculateBoxLevel(int exp) {
    int e = exp;
    while (const DRRelicBoxLevelLib* next =
               DataTableUtility::GetRelicBoxLevelLibByLevel(m_BoxData->BoxLevel + 1)) {
        e += m_BoxData->CurrentExp;
        if (e < next->BoxExp()) {
            m_BoxData->CurrentExp = e;
            return;
        }
        // The stored experience is already part of e. Without this reset the next pass would add
        // it a second time.
        m_BoxData->CurrentExp = 0;
        ++m_BoxData->BoxLevel;
        e -= next->BoxExp();
    }
    // At the top level the experience left is dropped.
}

// Uses the same test as ReceiveBoxLevelReward: a level that has been reached and is not in the
// claimed list. At box level 3 with level 1 claimed, levels 2 and 3 are waiting.
bool RelicManager::HasBoxLevelReward() const {
    const DBList<int>& claimed = m_BoxData->BoxLevleReward;
    for (const DRRelicBoxLevelLib* row : DataTableUtility::GetAllRelicBoxLevelLib())
        if (row->RelicChestlevel() <= m_BoxData->BoxLevel &&
            std::find(claimed.begin(), claimed.end(), row->RelicChestlevel()) == claimed.end())
            return true;
    return false;
}

// Claims all waiting levels at once and grants their rewards as a single batch, so the player sees
// one reward form. Each level is entered in the claimed list as its rewards are collected, and the
// save after granting keeps it from being paid again after a restart.
void RelicManager::ReceiveBoxLevelReward() {
    DBList<int>& claimed = m_BoxData->BoxLevleReward;
    RewardUtility::Entries rewards;
    for (const DRRelicBoxLevelLib* row : DataTableUtility::GetAllRelicBoxLevelLib()) {
        if (row->RelicChestlevel() > m_BoxData->BoxLevel ||
            std::find(claimed.begin(), claimed.end(), row->RelicChestlevel()) != claimed.end())
            continue;
        rewards.insert(rewards.end(), row->RelicLevelreward().begin(), row->RelicLevelreward().end());
        claimed.push_back(row->RelicChestlevel());
    }
    if (rewards.empty()) return;
    RewardUtility::FormData reward = RewardUtility::ReceiveReward(rewards, "遗物宝箱等级奖励");
    SaveData();
    FireEvent(this, DBRelicBoxLevelRewardReceiveEvent::Create(std::move(reward)));
}

VORelicFormInfo RelicManager::GetRelicInfo() const {
    return VORelicFormInfo(*m_BoxData);
}

std::vector<VORelicBoxLevelRewardInfo> RelicManager::GetBoxLevelList() const {
    std::vector<VORelicBoxLevelRewardInfo> list;
    for (const DRRelicBoxLevelLib* row : DataTableUtility::GetAllRelicBoxLevelLib())
        list.emplace_back(row->Id(), row->RelicChestlevel(), *m_BoxData);
    return list;
}

// Prepares the rewards of one box level for display and grants nothing. Table entries that do not
// parse to a reward are left out.
std::vector<VOUIItemInfo> RelicManager::GetBoxLevelReward(int boxId) const {
    std::vector<VORewardInfo> rewards;
    for (const std::optional<VORewardInfo>& reward :
         RewardUtility::ParseRewardInfo(DataTableUtility::GetRelicBoxLevelLibById(boxId).RelicLevelreward()))
        if (reward) rewards.push_back(*reward);
    return RewardUtility::VORewardInfoListToVOUIItemInfoList(rewards);
}

// ---------------------------------------------------------------- what the relic forms show

std::vector<VORelicRoleInfo> RelicManager::GetRelicRoleInfo() const {
    std::vector<VORelicRoleInfo> roles;
    for (const auto& [roleId, role] : NewRoleManager::Instance().GetAllUnlockRoles())
        if (role != nullptr) roles.emplace_back(*role);
    // Highest level first, then most stars. The id settles ties, so heroes that are otherwise
    // equal keep the same order each time the form opens.
    std::sort(roles.begin(), roles.end(), [](const VORelicRoleInfo& a, const VORelicRoleInfo& b) {
        if (a.RoleLevel != b.RoleLevel) return a.RoleLevel > b.RoleLevel;
        if (a.RoleStar != b.RoleStar) return a.RoleStar > b.RoleStar;
        return a.RoleId < b.RoleId;
    });
    return roles;
}

VORelicWearInfo RelicManager::GetRelicWearInfo(int roleId) {
    // Guarantees that the lookup below finds a list, since its result is dereferenced unchecked.
    // This possible insertion is why the method is not const.
    CreateNewGridData(roleId);
    return VORelicWearInfo(*m_GridData.Find(roleId));
}

// Expands each owned relic of the hero into one entry per copy, as the bag shows them. Only the
// first copy of a worn relic carries the worn tip: three copies of it give one marked and two
// plain entries. The marked ones are sorted to the front, then quality and star decide.
std::vector<VOBagRelicItemInfo> RelicManager::GetRoleAllRelicInfo(int roleId) const {
    std::vector<VOBagRelicItemInfo> bag;
    for (const auto& [relicId, record] : m_AllHaveRelic) {
        if (record == nullptr || record->HaveNumber < 1) continue;
        const DRRelicStarLevelLib& row = RelicRow(relicId);
        if (row.RelicRole() != roleId) continue;
        for (int i = 0; i < record->HaveNumber; ++i)
            bag.emplace_back(VORelicItemInfo(row), record->Wear && i == 0);
    }
    std::stable_sort(bag.begin(), bag.end(), [](const VOBagRelicItemInfo& a, const VOBagRelicItemInfo& b) {
        if (a.ShowWearTip != b.ShowWearTip) return a.ShowWearTip;
        if (a.RelicItem.Quality != b.RelicItem.Quality) return a.RelicItem.Quality > b.RelicItem.Quality;
        return a.RelicItem.Star > b.RelicItem.Star;
    });
    return bag;
}

VORelicPropertyInfo RelicManager::GetRelicPopupInfo(const VORelicItemInfo& relic) const {
    return VORelicPropertyInfo(RelicRow(relic.Id), relic);
}

// Builds the codex from the table, independent of what the player owns. Only rows of star 3 are
// used, grouped by quality with each relic type once per group. Because the rows are read from the
// end, the last row of a type in the table is the one shown, and the quality groups appear in the
// order they are met that way.
std::vector<VORelicPokedexInfo> RelicManager::GetRelicPokedexInfo() const {
    std::vector<VORelicPokedexInfo> codex;
    const std::vector<const DRRelicStarLevelLib*> rows = DataTableUtility::GetAllDRRelicStarLevelLib();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const DRRelicStarLevelLib& row = **it;
        if (row.RelicStar() != 3) continue;
        auto group = std::find_if(codex.begin(), codex.end(), [&row](const VORelicPokedexInfo& g) {
            return g.Quality == row.RelicQuality();
        });
        if (group == codex.end()) {
            codex.emplace_back(row.RelicQuality(), std::vector<VORelicItemInfo>{VORelicItemInfo(row)});
            continue;
        }
        const bool typeShown =
            std::any_of(group->RelicList.begin(), group->RelicList.end(),
                        [&row](const VORelicItemInfo& relic) { return relic.RelicType == row.RelicType(); });
        if (!typeShown) group->RelicList.emplace_back(row);
    }
    return codex;
}

} // namespace game
