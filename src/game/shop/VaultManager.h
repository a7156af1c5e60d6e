#pragma once
// The vault: diamonds build up in a vault with every chapter battle up to its cap; a full vault can be
// bought until its time runs out, and while it is the current one it gives a free gift a day. The
// vaults 5201, 5202 and 5203 open one after another as their unlock flags allow. One record per VaultLib
// row, kept in the "Vault" module.
#include <optional>
#include <string>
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
    // What the free gift gives: 1,000 gold.
    static constexpr int FreeGiftItem = 1001;
    static constexpr int FreeGiftNum = 1000;

    // Applies a paid order of a vault (its recharge row, types 21 to 23) that was never granted: the
    // vault of that product ends bought, and its product's items and stored diamonds are granted. Answers
    // whether it was applied; a vault without a record changes nothing. A product of no vault throws the
    // vault table's lookup error.
    bool RecoveryBuyResult(int rechargeId);
    // Loads the module when it exists, else builds one record per vault row and saves; a loaded module
    // lacking a vault row's record gets a new one, saved once. Then picks the current vault. Safe to run
    // again.
    void Init();
    // The once-a-second tick (also in battle): a full current vault whose end time has come is marked
    // ended and saved. Nothing before Init.
    void Update();

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();
    // The current vault: the first of 5201, 5202, 5203 whose unlock flag is on and that has not ended;
    // none when there is no such vault.
    void UpdateCurrentData();

    bool HasCurrentData() const { return m_CurrentData != nullptr; }
    const DBRef<DBVaultInfo>& CurrentData() const { return m_CurrentData; }
    int GetCurrentDiamondNum() const { return m_CurrentData ? m_CurrentData->CurrentDiamondNum : 0; }
    bool IsCurrentVaultFull() const { return m_CurrentData && m_CurrentData->IsFull; }
    bool GetCurrentVaultIsEnd() const { return m_CurrentData && m_CurrentData->IsEnd; }
    // The current vault's daily free gift is due.
    bool HasFreeGift() const;
    bool HasGiftCollect() const { return HasFreeGift(); }
    // False, pointing the current vault at it, while a vault ended unbought has not been shown; true
    // when every such vault has been.
    bool IsEndShowedOnce();
    // False while a full vault that has not ended has not been shown full.
    bool IsFullShowedOnce() const;
    // The form has shown the current vault ended (fires DBVaultEvent VaultEnd) / full; saved.
    void UpdateCurrentVaultShowState();
    void UpdateCurrentVaultFullShowState();
    // Grants the current vault's free gift when it is due; due again from the next daily refresh.
    void CollectFreeGift();
    // Buys the current vault through the store: its purchase reports, then the payment of the product
    // of the vault's id, answered by BuyResult. Nothing once the vault is bought.
    void BuyVault();
    // The payment's answer for the current vault: failure fires DBVaultEvent BuyVault with failure and
    // changes nothing; success grants the product's items and the stored diamonds (":{RechargeId}"),
    // ends the vault bought, moves to the next vault and fires BuyVault with success.
    void BuyResult(bool success, int id, const std::string& msg);
    // The vault's name in purchase reports and grants ("保险箱1" .. "保险箱3"; empty for another id).
    static std::string VaultName(int vaultId);
    // The current vault counts down: full and not ended.
    bool HasCountDown() const { return IsCurrentVaultFull() && !GetCurrentVaultIsEnd(); }
    // Whether that vault has ended; a vault without a record counts as ended (nothing to offer).
    bool GetVaultIsEnd(int vaultId) const;
    const DBDict<int, DBRef<DBVaultInfo>>& GetDBData() const { return m_DBData; }

    // ---- Deposits after a chapter battle ----
    // Whether the current vault takes this stage's deposit: its GameBasic condition (Safeunlock1..3)
    // of one number is a player level reached; of three, [difficulty, chapter, stage], a stage whose
    // id lies below stageId. False without a current vault or for another condition.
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

    // The current record put back under its id, and the module saved.
    bool Store();
    // Grants the product's items and the vault's diamonds with the text ":{rechargeId}", and shows them.
    static void GrantPurchase(int rechargeId, int diamonds);

    DBDict<int, DBRef<DBVaultInfo>> m_DBData;
    DBRef<DBVaultInfo> m_CurrentData;
    bool m_IsInited = false;
};

} // namespace game
