/*
 * Keeps the record of each vault and moves one current vault from filling, through full, to ended
 * or bought. Init loads or creates the records, completes them and picks the current vault;
 * AddDiamond then fills it, Update ends it when its time runs out, and BuyResult or
 * RecoveryBuyResult close it as bought. m_CurrentData is a shared reference to a record that also
 * sits in m_DBData, so a change through one is seen through the other. Changes reach the module
 * through SaveData, mostly by way of Store. UpdateCurrentData must run after a record is closed,
 * because it skips ended vaults.
 */
#include "game/shop/VaultManager.h"

#include "framework/Log.h"
#include "game/core/ModuleStart.h"

#include <algorithm>

#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/DBKeyOf.h"
#include "game/database/VaultService.h"
#include "game/database/events/DBVaultEvent.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/ui/CommonUtilityUI.h"

namespace game {

namespace {

// The position in this array is also the index VaultUnlocked takes, so the two must stay in the
// same order. UpdateCurrentData tries the ids from the left, which makes 5201 win over 5202 when
// both are open.
constexpr int VaultIds[] = {5201, 5202, 5203};

// A new vault's record: its first diamonds, its gift due now.
DBRef<DBVaultInfo> NewRecord(const DRVaultLib& row) {
    auto info = MakeDB<DBVaultInfo>();
    info->VaultId = row.Id();
    info->CurrentDiamondNum = row.Initreward();
    // HasFreeGift compares with <=, so a gift due now can be collected at once.
    info->FreeGiftReceive = GameClock::Now();
    return info;
}

bool VaultUnlocked(int index) {
    const FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
    switch (index) {
    case 0:
        return unlock.IsVaultUnlock1();
    case 1:
        return unlock.IsVaultUnlock2();
    case 2:
        return unlock.IsVaultUnlock3();
    default:
        return false;
    }
}

void FireVault(VaultEventType type, bool success) {
    FireGameEvent(
        nullptr, DBVaultEvent::Create(success ? DBResponseResultEnum::SUCCESS : DBResponseResultEnum::FAILURE,
                                      type, ""));
}

} // namespace

namespace {

// What of a module text the tables lack: a vault.
std::string MissingVaultsOf(std::string_view text) {
    // A text from which the vault dictionary can't be read reports nothing missing; the other
    // records are checked until the first one without a table row.
    const auto vaults = DBKeyOf<DBDict<int, DBRef<DBVaultInfo>>>(text, "VaultInfos");
    if (!vaults) return "";
    for (const auto& [vaultId, record] : *vaults)
        if (DataTableUtility::LenientRow<DRVaultLib>(vaultId) == nullptr) return "键VaultInfos所指的保险箱";
    return "";
}

} // namespace

// Init clears the flag first, so Update does nothing until the records are complete and a current
// vault has been picked. The flag is set again as the last step.
void VaultManager::Init() {
    m_IsInited = false;
    ModuleStart::LoadOrCreate<VaultService>({.load = [this](std::string_view text) { LoadData(text); },
                                             .create =
                                                 [this] {
                                                     m_DBData.Clear();
                                                     for (const DRVaultLib* row :
                                                          DataTableUtility::GetVaultLibs())
                                                         m_DBData[row->Id()] = NewRecord(*row);
                                                 },
                                             .save = [this] { return SaveData(); },
                                             .saveWhen = ModuleStart::SaveWhen::Created,
                                             .check = MissingVaultsOf});
    // A save made before a vault row existed gets that vault's record.
    bool added = false;
    // An entry that exists but holds null is treated like a missing one and replaced. A record
    // that is present is left as it is, so its diamonds and dates survive.
    for (const DRVaultLib* row : DataTableUtility::GetVaultLibs()) {
        const DBRef<DBVaultInfo>* info = m_DBData.Find(row->Id());
        if (info != nullptr && *info) continue;
        m_DBData[row->Id()] = NewRecord(*row);
        added = true;
    }
    if (added) SaveData();
    // This has to follow the loop above, since a record just added may be the one that becomes
    // current.
    UpdateCurrentData();
    m_IsInited = true;
}

// An ended vault stays current here, because UpdateCurrentData isn't called. That leaves it in
// place for UpdateCurrentVaultShowState, which needs a current vault that has ended.
void VaultManager::Update() {
    if (!m_IsInited || !m_CurrentData) return;
    if (!m_CurrentData->IsFull || m_CurrentData->IsEnd) return;
    if (m_CurrentData->EndTime > GameClock::Now()) return;
    m_CurrentData->IsEnd = true;
    Store();
}

void VaultManager::LoadData(std::optional<std::string_view> sourceData) {
    VaultService& service = VaultService::Instance();
    service.LoadData(sourceData);
    // The dictionary is copied whole; the records themselves stay shared with the service.
    m_DBData = DBDict<int, DBRef<DBVaultInfo>>(service.VaultInfos);
}

// The manager works on its own copy of the dictionary, so entries added here are unknown to the
// service until the copy is handed back. Without that step a record made in Init would not be
// written.
bool VaultManager::SaveData() {
    VaultService& service = VaultService::Instance();
    service.VaultInfos = DBDict<int, DBRef<DBVaultInfo>>(m_DBData);
    return service.SaveData();
}

// The current vault is cleared first, so when no vault qualifies the result is none and not the
// previous one. For example, with 5201 ended and the second flag on, 5202 is taken if its record
// exists and has not ended.
void VaultManager::UpdateCurrentData() {
    m_CurrentData.reset();
    for (int i = 0; i < 3; ++i) {
        if (!VaultUnlocked(i)) continue;
        const DBRef<DBVaultInfo>* info = m_DBData.Find(VaultIds[i]);
        if (info == nullptr || !*info || (*info)->IsEnd) continue;
        m_CurrentData = *info;
        return;
    }
}

// The record is put back only under an id the dictionary already holds, so this adds no entry. The
// module is saved even when there is no current vault.
bool VaultManager::Store() {
    if (m_CurrentData && m_DBData.Find(m_CurrentData->VaultId) != nullptr)
        m_DBData[m_CurrentData->VaultId] = m_CurrentData;
    return SaveData();
}

std::string VaultManager::VaultName(int vaultId) {
    switch (vaultId) {
    case 5201:
        return "保险箱1";
    case 5202:
        return "保险箱2";
    case 5203:
        return "保险箱3";
    default:
        return "";
    }
}

bool VaultManager::HasFreeGift() const {
    return m_CurrentData && m_CurrentData->FreeGiftReceive <= GameClock::Now();
}

// Not const, because it moves m_CurrentData to the vault it finds. UpdateCurrentVaultShowState
// then marks that vault as shown, and the next call goes on to another one or answers true.
bool VaultManager::IsEndShowedOnce() {
    for (const auto& [id, info] : m_DBData) {
        if (!info || !info->IsEnd || info->IsBuy || info->IsShowed) continue;
        m_CurrentData = info;
        return false;
    }
    return true;
}

// Looks through all records, not just the current vault, and leaves m_CurrentData alone.
bool VaultManager::IsFullShowedOnce() const {
    for (const auto& [id, info] : m_DBData)
        if (info && info->IsFull && !info->IsEnd && !info->IsFullShowed) return false;
    return true;
}

// Accepts the same state IsEndShowedOnce looks for, ended and not bought, so a vault still running
// can't be marked as shown.
void VaultManager::UpdateCurrentVaultShowState() {
    if (!m_CurrentData || !m_CurrentData->IsEnd || m_CurrentData->IsBuy) return;
    m_CurrentData->IsShowed = true;
    Store();
    FireVault(VaultEventType::VaultEnd, true);
}

void VaultManager::UpdateCurrentVaultFullShowState() {
    if (!m_CurrentData || !m_CurrentData->IsFull || m_CurrentData->IsEnd) return;
    m_CurrentData->IsFullShowed = true;
    Store();
}

void VaultManager::CollectFreeGift() {
    if (!m_CurrentData || m_DBData.Find(m_CurrentData->VaultId) == nullptr) return;
    if (m_CurrentData->FreeGiftReceive > GameClock::Now()) return;
    const auto reward = RewardUtility::ReceiveReward(VOItemInfo(FreeGiftItem, FreeGiftNum),
                                                     VaultName(m_CurrentData->VaultId));
    CommonUtilityUI::ShowGetReward(reward);
    // The due time moves before the event fires, so a listener that asks HasFreeGift already gets
    // false.
    m_CurrentData->FreeGiftReceive = GameClock::NextDayRefreshTime();
    FireVault(VaultEventType::FreeGift, true);
    Store();
}

void VaultManager::BuyVault() {
    if (!m_CurrentData || m_CurrentData->IsBuy) return;
    const int vaultId = m_CurrentData->VaultId;
    const DRRechargeLib& product = DataTableUtility::GetDRRechargeLib(vaultId);
    const std::string name = VaultName(vaultId);
    const std::string goodsId = std::to_string(product.Id());
    const std::string price = MallPurchaseRoad::GetGoodsPrice(product.Id());
    // The purchase is reported twice, with true as the first argument before the payment and with
    // false plus the result once it is answered. The callback captures name, goodsId and price by
    // value because it may run after this method has returned.
    MallPurchaseRoad::GoodsPurchase(true, name, goodsId, "0", name, price, false);
    MallPurchaseRoad::Pay(
        std::to_string(vaultId), [this, name, goodsId, price](bool success, const std::string& msg) {
            MallPurchaseRoad::GoodsPurchase(false, name, goodsId, "0", name, price, success);
            BuyResult(success, m_CurrentData ? m_CurrentData->VaultId : 0, msg);
        });
}

// The product's items and the diamonds go into one grant, so the player sees a single reward
// window. The diamonds are added to a local list, which leaves the table row unchanged.
void VaultManager::GrantPurchase(int rechargeId, int diamonds) {
    RewardUtility::Entries grant = DataTableUtility::GetDRRechargeLib(rechargeId).RechargeItem();
    grant.push_back({1, 1002, diamonds});
    const auto reward = RewardUtility::ReceiveReward(grant, ":" + std::to_string(rechargeId));
    CommonUtilityUI::ShowGetReward(reward);
}

void VaultManager::BuyResult(bool success, int id, const std::string& msg) {
    (void)id;
    (void)msg;
    if (!success || !m_CurrentData) {
        FireVault(VaultEventType::BuyVault, false);
        return;
    }
    const DRVaultLib& row = DataTableUtility::GetVaultLibById(m_CurrentData->VaultId);
    // The stored diamonds are read while m_CurrentData still points at the bought vault;
    // UpdateCurrentData below may move it to another vault or to none.
    GrantPurchase(row.RechargeId(), m_CurrentData->CurrentDiamondNum);
    m_CurrentData->IsBuy = true;
    m_CurrentData->IsEnd = true;
    // Both shown flags are set as well, so a bought vault isn't picked up by IsEndShowedOnce or
    // IsFullShowedOnce.
    m_CurrentData->IsShowed = true;
    m_CurrentData->IsFullShowed = true;
    Store();
    UpdateCurrentData();
    FireVault(VaultEventType::BuyVault, true);
}

bool VaultManager::GetVaultIsEnd(int vaultId) const {
    const DBRef<DBVaultInfo>* vault = m_DBData.Find(vaultId);
    return vault == nullptr || *vault == nullptr || (*vault)->IsEnd;
}

bool VaultManager::RecoveryBuyResult(int rechargeId) {
    const DRVaultLib& row = DataTableUtility::GetVaultLibByGoodsId(rechargeId);
    const DBRef<DBVaultInfo>* found = m_DBData.Find(row.Id());
    if (found == nullptr || !*found) return false;
    // The reference is copied so that the record stays reachable for its diamond number below,
    // whatever becomes of the dictionary entry or the current vault.
    const DBRef<DBVaultInfo> vault = *found;
    vault->IsEnd = true;
    vault->IsBuy = true;
    vault->IsShowed = true;
    vault->IsFullShowed = true;
    SaveData();
    UpdateCurrentData();
    GrantPurchase(rechargeId, vault->CurrentDiamondNum);
    FireVault(VaultEventType::BuyVault, true);
    return true;
}

// A condition of one number, such as [10], is met from player level 10 on. One of three is looked
// up as chapter, stage, difficulty, so its first number goes last in the call; the comparison is
// strict, so the named stage itself doesn't qualify but a stage with a higher id does.
bool VaultManager::IsCanShowVault(int stageId) const {
    if (!m_CurrentData) return false;
    const DRGameBasic& basic = DataTableUtility::GetDRGameBasic();
    std::vector<int> condition;
    switch (m_CurrentData->VaultId) {
    case 5201:
        condition = basic.Safeunlock1();
        break;
    case 5202:
        condition = basic.Safeunlock2();
        break;
    case 5203:
        condition = basic.Safeunlock3();
        break;
    default:
        return false;
    }
    if (condition.size() == 1) return PlayerManager::Instance().GetPlayerLevel() >= condition[0];
    if (condition.size() == 3)
        return DataTableUtility::GetDRChapterStage(condition[1], condition[2], condition[0]).Id() < stageId;
    return false;
}

void VaultManager::AddDiamond() {
    const DRVaultLib* row = GetCurrentDrVault();
    // A null row also covers the case of no current vault, so m_CurrentData can be used after this
    // check.
    if (row == nullptr || m_CurrentData->IsFull) return;
    // The last deposit is cut to the cap: with 480 stored, 50 per battle and a cap of 500, the sum
    // of 530 becomes 500. The vault is then full and its end time is set once, since later calls
    // return above.
    m_CurrentData->CurrentDiamondNum =
        std::min(m_CurrentData->CurrentDiamondNum + row->Rewardeachtime(), row->Rewardcap());
    if (m_CurrentData->CurrentDiamondNum >= row->Rewardcap()) {
        m_CurrentData->IsFull = true;
        m_CurrentData->EndTime = GameClock::Now().AddSeconds(row->Safetime());
    }
    Store();
}

fw::TimeSpan VaultManager::GetVaultCountDownTime() const {
    if (!m_CurrentData || !m_CurrentData->IsFull || m_CurrentData->IsEnd) return fw::TimeSpan::Zero();
    const fw::TimeSpan left = m_CurrentData->EndTime - GameClock::Now();
    // The end time can already have passed while Update hasn't yet marked the vault ended; a
    // negative rest is returned as zero.
    return left.TotalSeconds() > 0 ? left : fw::TimeSpan::Zero();
}

const DRVaultLib* VaultManager::GetCurrentDrVault() const {
    if (!m_CurrentData) return nullptr;
    for (const DRVaultLib* row : DataTableUtility::GetVaultLibs())
        if (row->Id() == m_CurrentData->VaultId) return row;
    return nullptr;
}

} // namespace game
