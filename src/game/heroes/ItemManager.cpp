#include "game/heroes/ItemManager.h"

#include <climits>
#include <optional>
#include <string_view>

#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/ModuleStart.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/DBModule.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/VipManager.h"

namespace game {

namespace {

// Counts are stored as 32-bit numbers; a gain past the top stops there rather than wrapping around
// into a negative store.
int ClampCount(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void FireItemUpdate(ItemManager* sender, DBResponseResultEnum result, int statu, int itemId, int itemNum,
                    const std::string& message) {
    fw::EventComponent* events = GameEntry::Event();
    if (events == nullptr) return;
    events->Fire(sender, DBItemUpdateEvent::Create(result, statu, itemId, itemNum, message));
}

} // namespace

void ItemManager::Init() {
    // A damaged item module is read from its last good copy; the starting currencies are never granted
    // again for a module that had to be made new.
    ModuleStart::Start(Constant::DBModule::Item, {.load = [this](std::string_view text) { LoadData(text); },
                                                  .create = [this] { m_DBItemInfoDict.Clear(); },
                                                  .save = [this] { return SaveData(); },
                                                  .saveWhen = ModuleStart::SaveWhen::Created});
}

void ItemManager::LoadData(std::optional<std::string_view> dataSource) {
    if (dataSource.has_value() || DBItemModule::HasModule()) {
        m_DBItemInfoDict = DBItemModule::Load(dataSource);
        return;
    }
    m_DBItemInfoDict.Clear();
    SaveData();
}

bool ItemManager::SaveData() {
    return DBItemModule::Save(m_DBItemInfoDict, true);
}

int ItemManager::GetTransformItemId(int itemId, long long& num) const {
    const DRItem& row = DataTableUtility::GetDRItem(itemId);
    if (row.ItemType() != static_cast<int>(ItemTypeEnum::ROLE_FRAG)) return itemId;
    const DRNewRoleBase& hero = DataTableUtility::GetDRRoleBaseByFragIdNew(itemId);
    DBRef<DBNewRoleInfo> role = NewRoleManager::Instance().GetDBRoleInfo(hero.Id());
    if (role == nullptr) return itemId;
    const int starLimit = DataTableUtility::GetRoleStarLimitNew(hero.Id());
    if (role->roleStar < starLimit || role->roleStarPhase != 0) return itemId;
    num = static_cast<long long>(row.TransformStarDust()) * num;
    return static_cast<int>(ItemIdEnum::STAR_DUST);
}

void ItemManager::AddItem(int itemId, long long addNum, const std::string& reason) {
    if (addNum < 1) return;
    Store(itemId, addNum, reason);
    const bool saved = SaveData();
    FireItemUpdate(this, SaveResult(saved), 1, itemId, 0, DBResponseEvent::MessageAfterSave(saved));
    fw::Log::Info("添加道具成功！id={0} addNum={1}", itemId, addNum);
}

void ItemManager::AddItemList(const std::vector<VOUIItemInfo>& items, const std::string& reason,
                              bool isRoleChip) {
    for (const VOUIItemInfo& item : items) {
        if (item.Type == UIItemTypeEnum::Chip) continue;
        if (item.Type == UIItemTypeEnum::Role) {
            if (!isRoleChip) continue;
            for (long long i = 0; i < item.Num; ++i)
                NewRoleManager::Instance().RoleGet(item.ID, reason);
            continue;
        }
        if (item.Num >= 1) Store(item.ID, item.Num, reason);
    }
    const bool saved = SaveData();
    FireItemUpdate(this, SaveResult(saved), 1, 0, 0, DBResponseEvent::MessageAfterSave(saved));
}

void ItemManager::Store(int itemId, long long addNum, const std::string& reason) {
    long long num = addNum;
    const int storedId = GetTransformItemId(itemId, num);
    if (storedId == static_cast<int>(ItemIdEnum::VIP_EXP)) {
        // VIP experience belongs to the VIP feature; it is not stored as an item.
        VipManager& vip = VipManager::Instance();
        if (vip.GetDBData() != nullptr)
            vip.CollectExp(ClampCount(num));
        else
            fw::Log::Warning("VIP数据未初始化，VIP经验{0}未能加入。", num);
    } else if (storedId == static_cast<int>(ItemIdEnum::PLAYER_EXP)) {
        PlayerManager::Instance().AddPlayerExp(ClampCount(num));
    } else if (DBRef<DBItemInfo>* record = m_DBItemInfoDict.Find(storedId)) {
        (*record)->num = ClampCount(static_cast<long long>((*record)->num) + num);
    } else {
        auto info = MakeDB<DBItemInfo>();
        info->id = storedId;
        info->num = ClampCount(num);
        m_DBItemInfoDict.InsertOrAssign(storedId, info);
    }
    if (storedId != static_cast<int>(ItemIdEnum::VIP_EXP) &&
        storedId != static_cast<int>(ItemIdEnum::PLAYER_EXP))
        fw::Log::Debug("道具获得：id={0} num={1} 来源：{2}", storedId, num, reason);
}

bool ItemManager::RemoveItem(int itemId, long long removeNum, const std::string& reason, bool isSave) {
    if (removeNum <= 0) return false;
    DBRef<DBItemInfo>* record = m_DBItemInfoDict.Find(itemId);
    if (record == nullptr) {
        FireItemUpdate(this, DBResponseResultEnum::FAILURE, 0, 0, 0, "背包中找不到对应的道具！");
        return false;
    }
    if ((*record)->num < removeNum) return false;
    (*record)->num = ClampCount(static_cast<long long>((*record)->num) - removeNum);
    if ((*record)->num < 1) m_DBItemInfoDict.Erase(itemId);
    fw::Log::Debug("道具消耗：id={0} num={1} 用途：{2}", itemId, removeNum, reason);
    const bool saved = !isSave || SaveData();
    FireItemUpdate(this, SaveResult(saved), 2, itemId, ClampCount(removeNum),
                   DBResponseEvent::MessageAfterSave(saved));
    fw::Log::Info("消耗道具成功！id={0} removeNum={1}", itemId, removeNum);
    return true;
}

long long ItemManager::GetItemNum(int itemId) const {
    const DBRef<DBItemInfo>* record = m_DBItemInfoDict.Find(itemId);
    return record == nullptr ? 0 : (*record)->num;
}

bool ItemManager::IsEnoughItem(int itemId, long long checkNum) const {
    if (checkNum <= 0) return true;
    return GetItemNum(itemId) >= checkNum;
}

std::vector<int> ItemManager::GetAllItemIds() const {
    return m_DBItemInfoDict.Keys();
}

bool ItemManager::HasSelectBox() const {
    for (const int itemId : m_DBItemInfoDict.Keys()) {
        const DRItem* row = DataTableUtility::LenientRow<DRItem>(itemId);
        if (row != nullptr && row->ItemType() == static_cast<int>(ItemTypeEnum::SelcetBox) &&
            GetItemNum(itemId) > 0)
            return true;
    }
    return false;
}

} // namespace game
