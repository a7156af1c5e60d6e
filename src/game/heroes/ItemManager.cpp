/*
 * Holds the player's items in two maps under the same ids: the records that are saved and the
 * views that callers read. Gains pass through GetTransformItemInfo and then AddItemToDB, which
 * sends VIP and player experience to their own features and writes the rest to both maps; uses
 * pass through RemoveItem. These steps change memory first, and a list gain is saved once at its
 * end rather than per item. Update events follow the save and carry its result.
 */
#include "game/heroes/ItemManager.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

#include "engine/core/EnumTraits.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/ModuleStart.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/DBModule.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBSelectBoxExchangeEvent.h"
#include "game/heroes/IVipRewards.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"

namespace game {

namespace {

// Counts are stored as 32-bit numbers; a gain past the top stops there rather than wrapping around
// into a negative store.
int ClampCount(long long value) {
    // The sum has to be made in long long before it gets here: 2147483000 held plus 1000 gained is
    // 2147484000, which is stored as 2147483647.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// In this file statu is 1 for a gain, 2 for a use and 0 for a use of an item not held. List gains
// pass item id 0, as one event stands for the whole list.
void FireItemUpdate(ItemManager* sender, DBResponseResultEnum result, int statu, int itemId, int itemNum,
                    const std::string& message) {
    fw::EventComponent* events = GameEntry::Event();
    if (events == nullptr) return;
    events->Fire(sender, DBItemUpdateEvent::Create(result, statu, itemId, itemNum, message));
}

// One gain or use for the analytics item path.
void ReportItemChange(bool isGet, const VOItemInfo& info, const std::string& method,
                      const std::string& reason) {
    // Without an SDK the report is dropped and the change to the store stands.
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr) return;
    sdk->ItemChange({.isGet = isGet,
                     .itemType = engine::EnumName(info.ItemType),
                     .itemName = "道具ID:" + std::to_string(info.Id),
                     .itemNum = info.Num,
                     .method = method,
                     .reason = reason});
}

} // namespace

void ItemManager::Init() {
    // A damaged item module is read from its last good copy; the starting currencies are never granted
    // again for a module that had to be made new.
    ModuleStart::Start(Constant::DBModule::Item, {.load = [this](std::string_view text) { LoadData(text); },
                                                  .create =
                                                      [this] {
                                                          // Both maps are emptied together, since a view left
                                                          // behind would show an item that has no record.
                                                          m_DBItemInfoDict.Clear();
                                                          m_VOItemInfoDict.Clear();
                                                      },
                                                  .save = [this] { return SaveData(); },
                                                  .saveWhen = ModuleStart::SaveWhen::Created});
}

void ItemManager::LoadData(std::optional<std::string_view> dataSource) {
    // Given text wins over the stored module. With neither, the store starts empty and is saved at
    // once, so the module exists from then on.
    if (dataSource.has_value() || DBItemModule::HasModule()) {
        m_DBItemInfoDict = DBItemModule::Load(dataSource);
        SourceData["Item"] = DBItemModule::ToText(m_DBItemInfoDict);
        RebuildViews();
        return;
    }
    m_DBItemInfoDict.Clear();
    m_VOItemInfoDict.Clear();
    SaveData();
}

void ItemManager::RebuildViews() {
    m_VOItemInfoDict.Clear();
    // A stored id the item table does not know stays in the file but is no view of the store.
    for (const auto& [id, record] : m_DBItemInfoDict) {
        if (record == nullptr) continue;
        // Checked before the view is built, because building a VOItemInfo reads the item's table
        // row. The lenient lookup gives null for an unknown id, so one such record does not stop
        // the rest from loading.
        if (DataTableUtility::LenientRow<DRItem>(id) == nullptr) {
            fw::Log::Warning("道具存档中的道具{0}不在道具表中，已忽略。", id);
            continue;
        }
        m_VOItemInfoDict.InsertOrAssign(id, VOItemInfo(*record));
    }
}

bool ItemManager::SaveData() {
    // The text in SourceData is renewed before the write, so it matches memory even when the save
    // fails.
    SourceData["Item"] = DBItemModule::ToText(m_DBItemInfoDict);
    return DBItemModule::Save(m_DBItemInfoDict, true);
}

// Fragments of a hero at its star limit become star dust; any other gain comes back unchanged.
// With a TransformStarDust of 10, 30 fragments become 300 dust. The product is taken in long long
// and clamped, as two large ints could overflow.
VOItemInfo ItemManager::GetTransformItemInfo(const VOItemInfo& originItemInfo) const {
    if (originItemInfo.ItemType != ItemTypeEnum::ROLE_FRAG) return originItemInfo;
    const DRNewRoleBase& hero = DataTableUtility::GetDRRoleBaseByFragIdNew(originItemInfo.Id);
    if (!NewRoleManager::Instance().IsRoleStarLimit(hero.Id())) return originItemInfo;
    const long long dust = static_cast<long long>(originItemInfo.TransformStarDust) * originItemInfo.Num;
    return VOItemInfo(static_cast<int>(ItemIdEnum::STAR_DUST), ClampCount(dust));
}

// Changes memory without saving, and trusts the count: the callers here drop anything below 1
// first.
void ItemManager::AddItemToDB(const VOItemInfo& gain, const std::string& method) {
    const int itemId = gain.Id;
    if (itemId == static_cast<int>(ItemIdEnum::VIP_EXP)) {
        // VIP experience belongs to the VIP feature; it is not stored as an item.
        IVipRewards* vip = IVipRewards::Current();
        if (vip != nullptr && vip->GetDBData() != nullptr)
            vip->CollectExp(gain.Num);
        else
            fw::Log::Warning("VIP数据未初始化，VIP经验{0}未能加入。", gain.Num);
        return;
    }
    // Player experience goes to the account and returns early, so it gets neither an item record
    // nor an item report from this method.
    if (itemId == static_cast<int>(ItemIdEnum::PLAYER_EXP)) {
        PlayerManager::Instance().AddPlayerExp(gain.Num);
        return;
    }
    if (DBRef<DBItemInfo>* record = m_DBItemInfoDict.Find(itemId)) {
        (*record)->num = ClampCount(static_cast<long long>((*record)->num) + gain.Num);
        // A record loaded without a view gets one here. Where a view exists TryEmplace leaves it
        // alone, so its count is set on the next line.
        VOItemInfo& view = m_VOItemInfoDict.TryEmplace(itemId, VOItemInfo(**record)).first->second;
        view.Num = (*record)->num;
    } else {
        auto info = MakeDB<DBItemInfo>();
        info->id = itemId;
        info->num = gain.Num;
        m_DBItemInfoDict.InsertOrAssign(itemId, info);
        m_VOItemInfoDict.InsertOrAssign(itemId, VOItemInfo(*info));
    }
    fw::Log::Debug("道具获得：id={0} num={1} 来源：{2}", itemId, gain.Num, method);
    ReportItemChange(true, VOItemInfo(itemId, gain.Num), method, "");
}

// Adds without saving or firing an event; AddItem does both after it.
void ItemManager::Store(int itemId, int addNum, const std::string& method) {
    if (addNum < 1) return;
    AddItemToDB(GetTransformItemInfo(VOItemInfo(itemId, addNum)), method);
}

void ItemManager::AddItem(int itemId, int addNum, const std::string& method) {
    // Tested here as well as in Store, so that an empty gain causes no save and no event.
    if (addNum < 1) return;
    Store(itemId, addNum, method);
    const bool saved = SaveData();
    // The event names the id that was asked for, even when the gain was turned into star dust.
    FireItemUpdate(this, SaveResult(saved), 1, itemId, 0, DBResponseEvent::MessageAfterSave(saved));
    fw::Log::Info("添加道具成功！id={0} addNum={1}", itemId, addNum);
}

void ItemManager::AddItemList(const std::vector<std::vector<int>>& itemsAndNumList,
                              const std::string& method) {
    // Every entry is read before any is added: a broken one leaves the store as it was. A count below 1
    // is no gain (it would otherwise make a record of nothing, or take away).
    std::vector<VOItemInfo> gains;
    for (const std::vector<int>& entry : itemsAndNumList) {
        // An entry is an id and a count: {1002, 50} adds 50 diamonds, while {1002} and {1002, 0}
        // are skipped.
        if (entry.size() != 2 || entry[1] < 1) continue;
        gains.emplace_back(entry[0], entry[1]);
    }
    for (const VOItemInfo& gain : gains)
        AddItemToDB(GetTransformItemInfo(gain), method);
    // Unlike the other two list overloads, this one fires no update event.
    SaveData();
    fw::Log::Info("战斗中添加道具列表成功！");
}

void ItemManager::AddItemList(const std::vector<VOItemInfo>& itemList, const std::string& method) {
    std::vector<VOItemInfo> gains;
    for (const VOItemInfo& item : itemList) {
        if (item.Num < 1) continue;
        gains.emplace_back(item.Id, item.Num); // reads the row of each before anything is added
    }
    for (const VOItemInfo& gain : gains)
        AddItemToDB(GetTransformItemInfo(gain), method);
    const bool saved = SaveData();
    FireItemUpdate(this, SaveResult(saved), 1, 0, 0, DBResponseEvent::MessageAfterSave(saved));
    fw::Log::Info("添加道具列表成功！");
}

// Works in two passes that must skip the same entries. The first puts one gain in the list for
// each plain item, and the second takes them back in order through nextGain. For item, hero, item,
// the gains are numbers 0 and 1, and the hero moves no index. A skip rule changed in one pass
// alone would pair items with the wrong gains.
void ItemManager::AddItemList(const std::vector<VOUIItemInfo>& itemList, const std::string& method,
                              bool isRoleChip) {
    // The whole list is read first (item rows, and hero rows of the heroes it grants).
    std::vector<VOItemInfo> gains;
    std::vector<const VOUIItemInfo*> heroes;
    for (const VOUIItemInfo& item : itemList) {
        if (item.Type == UIItemTypeEnum::Chip || item.Number() < 1) continue;
        if (item.Type == UIItemTypeEnum::Role) {
            if (!isRoleChip) continue;
            // The result is not kept: the row is read so that a failing lookup ends the call
            // before the second pass grants anything.
            DataTableUtility::GetDRRoleBaseNew(item.ID);
            heroes.push_back(&item);
            continue;
        }
        gains.emplace_back(item);
    }
    NewRoleManager& roles = NewRoleManager::Instance();
    size_t nextGain = 0;
    for (const VOUIItemInfo& item : itemList) {
        if (item.Type == UIItemTypeEnum::Chip || item.Number() < 1) continue;
        if (item.Type == UIItemTypeEnum::Role) {
            if (!isRoleChip) continue;
            // One call per copy, so a count of 3 gives the hero three times.
            for (int i = 0; i < item.Number(); ++i)
                roles.RoleGet(item.ID, method);
            continue;
        }
        // The star limit is looked at here and not in the first pass, so it takes in heroes
        // granted earlier in the same list.
        AddItemToDB(GetTransformItemInfo(gains[nextGain++]), method);
    }
    const bool saved = SaveData();
    FireItemUpdate(this, SaveResult(saved), 1, 0, 0, DBResponseEvent::MessageAfterSave(saved));
    fw::Log::Info("添加道具列表成功！");
}

bool ItemManager::RemoveItem(int itemId, int removeNum, const std::string& reason, bool isSave) {
    if (removeNum <= 0) return false;
    DBRef<DBItemInfo>* record = m_DBItemInfoDict.Find(itemId);
    if (record == nullptr) {
        FireItemUpdate(this, DBResponseResultEnum::FAILURE, 0, 0, 0, "背包中找不到对应的道具！");
        return false;
    }
    // Too few items returns false with no event and the count untouched, whereas a missing record
    // above does fire a failure.
    if ((*record)->num < removeNum) return false;
    (*record)->num -= removeNum;
    // A record used up is erased, not kept at 0: using 5 of 5 removes the item from both maps, and
    // with it from the backpack list.
    if ((*record)->num < 1) {
        m_DBItemInfoDict.Erase(itemId);
        m_VOItemInfoDict.Erase(itemId);
    } else if (VOItemInfo* view = m_VOItemInfoDict.Find(itemId)) {
        view->Num = (*record)->num;
    }
    fw::Log::Debug("道具消耗：id={0} num={1} 用途：{2}", itemId, removeNum, reason);
    // A record may have an id the item table lacks, as RebuildViews leaves it in the store. It can
    // still be used, but not reported, because the report needs its row.
    if (DataTableUtility::LenientRow<DRItem>(itemId) != nullptr)
        ReportItemChange(false, VOItemInfo(itemId, removeNum), "", reason);
    // With isSave false the change waits in memory for a later save and the event reports success.
    // The return value tells that the items were taken, not that the save worked.
    const bool saved = !isSave || SaveData();
    FireItemUpdate(this, SaveResult(saved), 2, itemId, removeNum, DBResponseEvent::MessageAfterSave(saved));
    fw::Log::Info("消耗道具成功！id={0} removeNum={1}", itemId, removeNum);
    return true;
}

bool ItemManager::RemoveItemHas(int itemId, const std::string& reason) {
    // With none held the count is 0, which RemoveItem refuses, so the result is false and nothing
    // is saved.
    return RemoveItem(itemId, GetItemNum(itemId), reason, true);
}

int ItemManager::GetItemNum(int itemId) const {
    // Counts come from the records, so an item without a view is counted too.
    const DBRef<DBItemInfo>* record = m_DBItemInfoDict.Find(itemId);
    return record == nullptr || *record == nullptr ? 0 : (*record)->num;
}

bool ItemManager::IsEnoughItem(int itemId, int checkNum) const {
    // A need of 0 or less is met even by an empty store.
    if (checkNum <= 0) return true;
    return GetItemNum(itemId) >= checkNum;
}

bool ItemManager::IsEnoughItem(int itemId, int checkNum, std::string& msg) const {
    // The name is filled in whether or not there are enough, so a caller can use it in a message
    // either way.
    msg = GetItemInfo(itemId).Name;
    return IsEnoughItem(itemId, checkNum);
}

bool ItemManager::IsEnoughRoleFrag(int roleId, int checkNum) const {
    return IsEnoughItem(DataTableUtility::GetDRRoleBaseNew(roleId).RoleFragment(), checkNum);
}

VOItemInfo ItemManager::GetItemInfo(int itemId) const {
    if (const VOItemInfo* view = m_VOItemInfoDict.Find(itemId)) return *view;
    // An item not held still gets a full view from its table row, with a count of 0.
    return VOItemInfo(itemId, 0);
}

std::vector<VOItemInfo> ItemManager::GetAllItemInfo() const {
    return m_VOItemInfoDict.Values();
}

std::vector<VOItemInfo> ItemManager::GetBackpackInfo() const {
    std::vector<VOItemInfo> list;
    for (const auto& [id, view] : m_VOItemInfoDict) {
        if (view.InBackpack) list.push_back(view);
    }
    // Stable, so items with an equal BackpackSort stay in the order of the view map.
    std::stable_sort(list.begin(), list.end(), [](const VOItemInfo& a, const VOItemInfo& b) {
        return a.BackpackSort < b.BackpackSort;
    });
    return list;
}

bool ItemManager::HasSelectBox() const {
    for (const auto& [id, view] : m_VOItemInfoDict) {
        if (view.ItemType == ItemTypeEnum::SelcetBox && view.Num >= 1) return true;
    }
    return false;
}

VOSelectBoxPopupInfo ItemManager::GetSelectBoxInfo(int boxId) const {
    return VOSelectBoxPopupInfo(boxId);
}

std::vector<VOItemInfo> ItemManager::GetSelectBoxReward(int id) const {
    std::vector<VOItemInfo> rewards;
    for (const std::vector<int>& entry : DataTableUtility::GetDRItem(id).Optionalrewards())
        rewards.push_back(RewardUtility::ParseItemInfo(entry));
    return rewards;
}

void ItemManager::UseSelectBox(int boxid, int boxnum, const std::vector<VOItemInfo>& reward) {
    fw::EventComponent* events = GameEntry::Event();
    // The boxes are taken and saved before any reward is given, so a request for more boxes than
    // are held ends here with a failure event and no reward.
    if (!RemoveItem(boxid, boxnum, SelectBoxExchangeReason, true)) {
        if (events != nullptr)
            events->Fire(this, DBSelectBoxExchangeEvent::Create(DBResponseResultEnum::FAILURE, nullptr));
        return;
    }
    auto data = RewardUtility::ReceiveReward(reward, SelectBoxExchangeReason);
    if (events != nullptr)
        events->Fire(this, DBSelectBoxExchangeEvent::Create(DBResponseResultEnum::SUCCESS, data));
}

std::vector<std::vector<int>> ItemManager::GetItemGotoInfo(int itemId) const {
    return DataTableUtility::GetDRItem(itemId).GetWay();
}

} // namespace game
