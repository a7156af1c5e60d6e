/*
 * Keeps the player's bought chips in one shared record and answers questions about it by skill or
 * by chip. Start-up fills the record through the service and indexes the table rows by skill; each
 * query then filters the record's list afresh, so there is no second copy of the equipped state to
 * keep in step. Purchases and equip changes edit the stored records in place, and SaveData has to
 * follow to hand them to the service. Equip changes are announced by an event after saving, while
 * a purchase is reported to the SDK.
 */
#include "game/heroes/ChipSystemManager.h"
#include "game/core/ModuleStart.h"

#include <optional>
#include <string_view>

#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/ChipSystemService.h"
#include "game/database/events/DBSkillChipRelatedEvent.h"
#include "game/heroes/IHeroGrowthServices.h"
#include "game/heroes/ItemManager.h"

namespace game {

void ChipSystemManager::Init() {
    ModuleStart::LoadOrCreate<ChipSystemService>({.load = [this](std::string_view text) { LoadData(text); },
                                                  .create = [this] { m_DBData = MakeDB<DBChipSystemInfo>(); },
                                                  .save = [this] { return SaveData(); },
                                                  .saveWhen = ModuleStart::SaveWhen::Created});
    // The index depends on the chip table alone, so it is built whether the save was loaded or
    // made new.
    InitDrChipLibs();
}

void ChipSystemManager::LoadData(std::optional<std::string_view> sourceData) {
    ChipSystemService& service = ChipSystemService::Instance();
    service.LoadData(sourceData);
    // Manager and service share one record after a load. When the service has none, an empty one
    // takes its place, so m_DBData is set whichever way the load went.
    m_DBData = service.chipSystemInfo != nullptr ? service.chipSystemInfo : MakeDB<DBChipSystemInfo>();
}

bool ChipSystemManager::SaveData() {
    ChipSystemService& service = ChipSystemService::Instance();
    service.chipSystemInfo = m_DBData;
    return service.SaveData();
}

void ChipSystemManager::InitDrChipLibs() {
    // Emptied first, since a second run would otherwise append each row to its skill again.
    m_DrData.clear();
    for (const DRSkillChipLib* row : DataTableUtility::GetAllChipsLib())
        m_DrData[row->SkillId()].push_back(row);
}

std::vector<const DRSkillChipLib*> ChipSystemManager::GetSkillDrChipData(int skillId) const {
    // Looked up with find because operator[] would insert an empty entry for an unknown skill and
    // cannot be used in a const method.
    auto it = m_DrData.find(skillId);
    return it != m_DrData.end() ? it->second : std::vector<const DRSkillChipLib*>{};
}

std::vector<DBRef<DBChipInfo>> ChipSystemManager::GetUnlockChips(int skillId) const {
    std::vector<DBRef<DBChipInfo>> chips;
    if (m_DBData == nullptr) return chips;
    for (const DBRef<DBChipInfo>& chip : m_DBData->ChipInfos) {
        // Null entries are dropped here, which is why the methods built on this list use its chips
        // without a null test.
        if (chip != nullptr && chip->SkillId == skillId) chips.push_back(chip);
    }
    return chips;
}

std::vector<DBRef<DBChipInfo>> ChipSystemManager::GetEquipChipDbInfos(int skillId) const {
    std::vector<DBRef<DBChipInfo>> chips = GetUnlockChips(skillId);
    // Thins out the local list; the stored record keeps the chips that are not equipped.
    std::erase_if(chips, [](const DBRef<DBChipInfo>& chip) { return !chip->IsEquipment; });
    return chips;
}

int ChipSystemManager::GetChipCe(int skillId) const {
    int ce = 0;
    for (const DBRef<DBChipInfo>& chip : GetEquipChipDbInfos(skillId))
        ce += DataTableUtility::GetOneChipsLib(chip->ChipId).ChipCE();
    return ce;
}

const DRSkillChipLib* ChipSystemManager::GetEquipChipDrInfo(int chipId) const {
    if (m_DBData == nullptr) return nullptr;
    // The search spans the chips of every skill, as the caller gives no skill id. The first
    // equipped match settles it, because the row depends on chipId alone.
    for (const DBRef<DBChipInfo>& chip : m_DBData->ChipInfos) {
        if (chip != nullptr && chip->ChipId == chipId && chip->IsEquipment)
            return &DataTableUtility::GetOneChipsLib(chipId);
    }
    return nullptr;
}

// The reference returned leads to the stored record, not to a copy, so what SetEquipped changes
// through it is what SaveData writes.
DBRef<DBChipInfo> ChipSystemManager::FindChip(int skillId, int chipId) const {
    for (const DBRef<DBChipInfo>& chip : GetUnlockChips(skillId)) {
        if (chip->ChipId == chipId) return chip;
    }
    return nullptr;
}

bool ChipSystemManager::BuyChip(int roleId, int skillId, int chipId,
                                const std::function<void()>& chipCallBack) {
    const DRSkillChipLib* row = nullptr;
    // Searching the skill's own rows also refuses a chip that exists but belongs to another skill.
    for (const DRSkillChipLib* candidate : GetSkillDrChipData(skillId)) {
        if (candidate->Id() == chipId) row = candidate;
    }
    if (row == nullptr) {
        fw::Log::Error("技能{0}没有芯片{1}，无法购买。", skillId, chipId);
        return false;
    }
    // A chip is bought once: a second purchase would charge the price for nothing.
    if (FindChip(skillId, chipId) != nullptr) {
        fw::Log::Warning("角色{0}技能{1}芯片{2}已拥有，不再扣费。", roleId, skillId, chipId);
        return false;
    }
    // A price of 0 passes the balance check, since IsEnoughItem accepts any need up to 0, but
    // RemoveItem refuses such a count. The price > 0 test below therefore skips the payment and
    // lets a free chip be granted.
    const int price = row->UnlockDiamonds();
    ItemManager& items = ItemManager::Instance();
    if (!items.IsEnoughItem(ItemIdEnum::Diamond, price)) {
        ISDKCalls* sdk = GameEntry::SDKCalls();
        IGrowthForms* forms = IGrowthForms::Current();
        if (sdk != nullptr && sdk->GetInpSwitch() && forms != nullptr)
            forms->OpenDiamondShortage(chipCallBack);
        return false;
    }
    // The price first: the chip is granted only once it is paid.
    if (price > 0 &&
        !items.RemoveItem(ItemIdEnum::Diamond, price,
                          fw::Text::Format("角色{0}技能{1}芯片{2}解锁消耗", roleId, skillId, chipId), true))
        return false;
    auto chip = MakeDB<DBChipInfo>();
    chip->SkillId = skillId;
    chip->ChipId = chipId;
    chip->IsBuy = true;
    // Equipped from the start, so the chip counts in GetChipCe without a call to EquipChip.
    chip->IsEquipment = true;
    m_DBData->ChipInfos.push_back(chip);
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) {
        const std::string method = fw::Text::Format("购买角色{0}技能{1}芯片{2}", roleId, skillId, chipId);
        sdk->ItemChange({.isGet = true,
                         .itemType = "芯片",
                         .itemName = "道具ID:" + std::to_string(chipId),
                         .itemNum = 1,
                         .method = method,
                         .reason = method});
    }
    SaveData();
    return true;
}

// The one path for putting on and taking off a single chip. Asking for the state the chip already
// has still saves, runs callBack and fires the event.
bool ChipSystemManager::SetEquipped(int roleId, int skillId, int chipId, bool equipped,
                                    const std::function<void()>& callBack) {
    DBRef<DBChipInfo> chip = FindChip(skillId, chipId);
    if (chip == nullptr) {
        fw::Log::Error("没有芯片 {0} 的 DB 信息", chipId);
        return false;
    }
    chip->IsEquipment = equipped;
    SaveData();
    // Tested first because calling an empty std::function throws. It runs before the event, so
    // listeners come after whatever the caller does here.
    if (callBack) callBack();
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(this, DBSkillChipRelatedEvent::Create(equipped ? ChipNotifyEnum::EQUIPMENT
                                                                    : ChipNotifyEnum::UNINSTALL,
                                                           DBResponseResultEnum::SUCCESS, roleId, 0));
    return true;
}

bool ChipSystemManager::EquipChip(int roleId, int skillId, int chipId,
                                  const std::function<void()>& callBack) {
    return SetEquipped(roleId, skillId, chipId, true, callBack);
}

bool ChipSystemManager::UninstallChip(int roleId, int skillId, int chipId,
                                      const std::function<void()>& callBack) {
    return SetEquipped(roleId, skillId, chipId, false, callBack);
}

void ChipSystemManager::UninstallAllChip(int roleId, int skillId) {
    const std::vector<DBRef<DBChipInfo>> chips = GetUnlockChips(skillId);
    // This looks at owned chips, not worn ones: a skill with two owned chips, both already off,
    // still saves and fires the event.
    if (chips.empty()) {
        fw::Log::Warning("{0} 技能没有佩戴芯片", skillId);
        return;
    }
    for (const DBRef<DBChipInfo>& chip : chips)
        chip->IsEquipment = false;
    SaveData();
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(this, DBSkillChipRelatedEvent::Create(ChipNotifyEnum::UNINSTALL,
                                                           DBResponseResultEnum::SUCCESS, roleId, 0));
}

} // namespace game
