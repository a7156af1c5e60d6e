#include "game/shop/VaultManager.h"

#include "framework/Log.h"
#include "game/core/ModuleStart.h"

#include <algorithm>

#include "game/core/GameClock.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/VaultService.h"

namespace game {

void VaultManager::Init() {
    m_IsInited = false;
    ModuleStart::LoadOrCreate<VaultService>({.load = [this](std::string_view text) { LoadData(text); },
                                             .create =
                                                 [this] {
                                                     m_DBData.Clear();
                                                     for (const DRVaultLib* row :
                                                          DataTableUtility::GetVaultLibs()) {
                                                         auto info = MakeDB<DBVaultInfo>();
                                                         info->VaultId = row->Id();
                                                         info->CurrentDiamondNum = row->Initreward();
                                                         info->FreeGiftReceive = GameClock::Now();
                                                         m_DBData[row->Id()] = info;
                                                     }
                                                 },
                                             .save = [this] { return SaveData(); },
                                             .saveWhen = ModuleStart::SaveWhen::Created});
    UpdateCurrentData();
    m_IsInited = true;
}

void VaultManager::Update() {
    if (!m_IsInited || !m_CurrentData) return;
    if (!m_CurrentData->IsFull || m_CurrentData->IsEnd) return;
    if (m_CurrentData->EndTime > GameClock::Now()) return;
    m_CurrentData->IsEnd = true;
    SaveData();
}

void VaultManager::LoadData(std::optional<std::string_view> sourceData) {
    VaultService& service = VaultService::Instance();
    service.LoadData(sourceData);
    // The dictionary is copied whole; the records themselves stay shared with the service.
    m_DBData = DBDict<int, DBRef<DBVaultInfo>>(service.VaultInfos);
}

bool VaultManager::SaveData() {
    VaultService& service = VaultService::Instance();
    service.VaultInfos = DBDict<int, DBRef<DBVaultInfo>>(m_DBData);
    return service.SaveData();
}

void VaultManager::UpdateCurrentData() {
    m_CurrentData.reset();
    // The vaults open one after another in table order; the menu's unlock of each vault gates only
    // whether it is shown.
    for (const DRVaultLib* row : DataTableUtility::GetVaultLibs()) {
        const DBRef<DBVaultInfo>* info = m_DBData.Find(row->Id());
        if (info == nullptr || !*info || (*info)->IsEnd) continue;
        m_CurrentData = *info;
        return;
    }
}

bool VaultManager::GetVaultIsEnd(int vaultId) const {
    const DBRef<DBVaultInfo>* vault = m_DBData.Find(vaultId);
    return vault == nullptr || *vault == nullptr || (*vault)->IsEnd;
}

bool VaultManager::RecoveryBuyResult(int rechargeId) {
    fw::Log::Error("VaultManager.RecoveryBuyResult: 订单{0}无法补发，此类商品尚未出售", rechargeId);
    return false;
}

bool VaultManager::IsCanShowVault(int stageId) const {
    (void)stageId;
    return m_CurrentData != nullptr;
}

void VaultManager::AddDiamond() {
    const DRVaultLib* row = GetCurrentDrVault();
    if (row == nullptr || m_CurrentData->IsFull) return;
    m_CurrentData->CurrentDiamondNum =
        std::min(m_CurrentData->CurrentDiamondNum + row->Rewardeachtime(), row->Rewardcap());
    if (m_CurrentData->CurrentDiamondNum >= row->Rewardcap()) {
        m_CurrentData->IsFull = true;
        m_CurrentData->EndTime = GameClock::Now().AddSeconds(row->Safetime());
    }
    SaveData();
}

fw::TimeSpan VaultManager::GetVaultCountDownTime() const {
    if (!m_CurrentData || !m_CurrentData->IsFull || m_CurrentData->IsEnd) return fw::TimeSpan::Zero();
    const fw::TimeSpan left = m_CurrentData->EndTime - GameClock::Now();
    return left.TotalSeconds() > 0 ? left : fw::TimeSpan::Zero();
}

const DRVaultLib* VaultManager::GetCurrentDrVault() const {
    if (!m_CurrentData) return nullptr;
    for (const DRVaultLib* row : DataTableUtility::GetVaultLibs())
        if (row->Id() == m_CurrentData->VaultId) return row;
    return nullptr;
}

} // namespace game
