#pragma once
// The vault: diamonds build up in a vault with every chapter battle up to its cap; a full vault can be
// bought until its time runs out. One record per VaultLib row, kept in the "Vault" module.
#include <optional>
#include <string_view>

#include "framework/time/TimeSpan.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBTypes.h"
#include "game/database/DBVaultInfo.h"

namespace game {

class DRVaultLib;

class VaultManager : public SingletonBase<VaultManager> {
    friend class SingletonBase<VaultManager>;

public:
    // Applies a paid order of the vault (recharge types 21 to 23) that was never granted; answers whether it
    // was applied. Their purchases are not sold yet, so no order can be: each is refused with an error.
    bool RecoveryBuyResult(int rechargeId);
    // Loads the module when it exists, else builds one record per vault row and saves; then picks the
    // current vault. Safe to run again.
    void Init();
    // The once-a-second tick (also in battle): a full current vault whose end time has come is marked
    // ended and saved. Nothing before Init.
    void Update();

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();
    // The current vault: the first vault in table order that has not ended.
    void UpdateCurrentData();

    bool HasCurrentData() const { return m_CurrentData != nullptr; }
    const DBRef<DBVaultInfo>& CurrentData() const { return m_CurrentData; }
    int GetCurrentDiamondNum() const { return m_CurrentData ? m_CurrentData->CurrentDiamondNum : 0; }
    bool IsCurrentVaultFull() const { return m_CurrentData && m_CurrentData->IsFull; }
    bool GetCurrentVaultIsEnd() const { return m_CurrentData && m_CurrentData->IsEnd; }
    // The current vault's daily free gift is due. Answers false until the vault's gifts are built.
    bool HasGiftCollect() const { return false; }
    // Every ended vault not bought and every full vault has had its pop-up once. Until the vault's
    // pop-up is built there is nothing to show, so both answer true.
    bool IsEndShowedOnce() const { return true; }
    bool IsFullShowedOnce() const { return true; }
    // The current vault counts down: full and not ended.
    bool HasCountDown() const { return IsCurrentVaultFull() && !GetCurrentVaultIsEnd(); }
    // Whether that vault has ended; a vault without a record counts as ended (nothing to offer).
    bool GetVaultIsEnd(int vaultId) const;
    const DBDict<int, DBRef<DBVaultInfo>>& GetDBData() const { return m_DBData; }

    // ---- Deposits after a chapter battle ----
    // Whether the current vault takes this stage's deposit: there is a current vault. Its own unlock
    // condition is the menu's vault flag, which the finish checks beside this.
    bool IsCanShowVault(int stageId) const;
    // Adds the current vault row's diamonds per battle, up to its cap; reaching the cap makes it full,
    // ending after the row's safe time. Saves. Nothing without a current vault or once it is full.
    void AddDiamond();
    // The time left until the full current vault ends; zero otherwise.
    fw::TimeSpan GetVaultCountDownTime() const;
    // The current vault's row, or null without a current vault.
    const DRVaultLib* GetCurrentDrVault() const;

private:
    VaultManager() = default;

    DBDict<int, DBRef<DBVaultInfo>> m_DBData;
    DBRef<DBVaultInfo> m_CurrentData;
    bool m_IsInited = false;
};

} // namespace game
