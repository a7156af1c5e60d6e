#include "game/shop/VipManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>

#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/VipService.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

// The rows are read from the table each time rather than kept: a table loaded again (a restart) is then
// never read through rows that are gone.
std::vector<const DRVip*> VipManager::GetAllDrData() {
    return DataTableUtility::GetAllVip();
}

void VipManager::Init() {
    // Every new VIP record, also one made for a key missing from a loaded file, starts at the first row.
    DBVipInfo::SetFirstVipRowSource([] {
        const std::vector<const DRVip*> rows = GetAllDrData();
        DBVipInfo::FirstVipRow first;
        if (!rows.empty()) {
            first.Id = rows.front()->Id();
            first.VIPgrade = rows.front()->VIPgrade();
        }
        return first;
    });
    m_IsCanLevelUp = false;
    m_BeforeVipId = 0;
    ModuleStart::LoadOrCreate<VipService>({.load = [this](std::string_view text) { LoadData(text); },
                                           .create = [this] { InitData(); },
                                           .save = [this] { return SaveData(); },
                                           .saveWhen = ModuleStart::SaveWhen::Created});
}

void VipManager::LoadData(std::optional<std::string_view> sourceData) {
    VipService& service = VipService::Instance();
    service.LoadData(sourceData);
    m_DBData = service.DBVipInfo;
    // A stored null is a damaged record: start again from the default rather than crash later.
    if (!m_DBData) m_DBData = MakeDB<DBVipInfo>();
}

void VipManager::InitData() {
    m_DBData = MakeDB<DBVipInfo>();
}

bool VipManager::SaveData() {
    VipService& service = VipService::Instance();
    service.DBVipInfo = m_DBData;
    return service.SaveData();
}

void VipManager::CollectExp(int exp) {
    if (!m_DBData) return;
    m_IsCanLevelUp = false;
    m_BeforeVipId = m_DBData->CurrentVipId;
    CheckLevUp(m_DBData->CurrentVipExp + exp);
    // The new level is written before it is announced.
    const bool saved = SaveData();
    if (m_IsCanLevelUp)
        FireGameEvent(this, DBVipUpgradeEvent::Create(SaveResult(saved), m_DBData->CurrentVipId,
                                                      DBResponseEvent::MessageAfterSave(saved)));
}

void VipManager::CheckLevUp(int exp) {
    // A loop in place of the recursion: one gain may cross several levels.
    m_DBData->CurrentVipExp = exp;
    const std::vector<const DRVip*> rows = GetAllDrData();
    bool rose = false;
    for (;;) {
        const int nextId = m_DBData->CurrentVipId + 1;
        auto next =
            std::find_if(rows.begin(), rows.end(), [&](const DRVip* row) { return row->Id() == nextId; });
        if (next == rows.end()) break;
        if ((*next)->Levelupexperience() > m_DBData->CurrentVipExp) break;
        if (m_DBData->CurrentVipGrade == static_cast<int>(rows.size()) - 1) break;
        m_DBData->CurrentVipExp -= (*next)->Levelupexperience();
        ++m_DBData->CurrentVipGrade;
        ++m_DBData->CurrentVipId;
        m_IsCanLevelUp = true;
        rose = true;
    }
    // Every level-up makes the new level's daily package claimable at once.
    if (rose) m_DBData->FreeGiftReceive = GameClock::Now();
}

bool VipManager::ShowVipLevelUpTips() {
    if (!m_IsCanLevelUp) return false;
    if (!UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::VipLevelTipsForm, std::any(m_BeforeVipId)))
        return false;
    m_IsCanLevelUp = false;
    return true;
}

int VipManager::GetPlayerCurrentVipId() const {
    return m_DBData ? m_DBData->CurrentVipId : 0;
}

int VipManager::GetPlayerCurrentVipGrade() const {
    return m_DBData ? m_DBData->CurrentVipGrade : 0;
}

int VipManager::GetCurrentVipExp() const {
    return m_DBData ? m_DBData->CurrentVipExp : 0;
}

const DRVip* VipManager::CurrentRow() const {
    return m_DBData ? DataTableUtility::GetDrVipById(m_DBData->CurrentVipId) : nullptr;
}

bool VipManager::VipBonus_HasAds(int type) const {
    const DRVip* row = CurrentRow();
    if (row == nullptr) return false;
    const std::vector<int>& held = row->VIPprivilege();
    for (int id : DataTableUtility::GetVipPrevilegeByType(type))
        if (std::find(held.begin(), held.end(), id) != held.end()) return true;
    return false;
}

void VipManager::VipBonus_Reward(std::vector<VOUIItemInfo>& rewardList, int vipPrivilegeType) const {
    const DRVip* row = CurrentRow();
    if (row == nullptr) return;
    const std::vector<int>& held = row->VIPprivilege();
    for (int id : DataTableUtility::GetVipPrevilegeByType(vipPrivilegeType)) {
        if (std::find(held.begin(), held.end(), id) == held.end()) continue;
        const DRVipPrivilegeLib* privilege = nullptr;
        if (!DataTableUtility::TryGetVipPrevilegeById(id, privilege) || privilege == nullptr) continue;
        const bool scaled = privilege->Numerictype() == 1;
        const float value = privilege->Numericalvalue();
        // The bonus of one cell: a copy to append, or nothing (a flat bonus goes into the cell).
        auto bonus = [&](VOUIItemInfo& cell, std::vector<VOUIItemInfo>& copies) {
            if (!scaled) {
                cell.SetNumber(cell.Number() + static_cast<int>(value));
                return;
            }
            const int extra = static_cast<int>(value / 1000.f * static_cast<float>(cell.Number()));
            if (extra < 1) return;
            VOUIItemInfo copy = VOUIItemInfo::CopyOf(cell);
            copy.SetNumber(extra);
            copy.IsVip = true;
            copies.push_back(std::move(copy));
        };
        std::vector<VOUIItemInfo> copies;
        const std::vector<int>& target = privilege->RewardType();
        if (!target.empty() && target[0] == 2) {
            if (target.size() < 2) continue;
            auto cell = std::find_if(rewardList.begin(), rewardList.end(),
                                     [&](const VOUIItemInfo& c) { return c.ID == target[1]; });
            if (cell == rewardList.end() || cell->Type != UIItemTypeEnum::OtherItem) continue;
            bonus(*cell, copies);
        } else {
            bool ended = false;
            for (VOUIItemInfo& cell : rewardList) {
                if (cell.Type != UIItemTypeEnum::OtherItem) {
                    ended = true;
                    break;
                }
                bonus(cell, copies);
            }
            if (ended) continue;
        }
        rewardList.insert(rewardList.end(), copies.begin(), copies.end());
    }
}

} // namespace game
