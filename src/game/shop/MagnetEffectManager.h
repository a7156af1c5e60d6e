#pragma once
// The magnet perk: a bought week during which every battle starts with the robot magnet, and a small
// daily free gift while the perk is not active. Kept in the "MagnetEffect" module.
#include <optional>
#include <string>
#include <string_view>

#include "framework/time/DateTime.h"
#include "game/base/SingletonBase.h"
#include "game/database/MagnetEffectService.h"

namespace game {

class MagnetEffectManager : public SingletonBase<MagnetEffectManager> {
    friend class SingletonBase<MagnetEffectManager>;

public:
    // Loads and checks the module, or builds it; saves.
    void Init();
    // Lets the service load (from the given text on a cloud restore, else from the save file) and takes
    // both moments.
    void LoadData(std::optional<std::string_view> dataSource = std::nullopt);
    // Both moments now: the perk is not active and the gift is due.
    void InitData();
    bool SaveData();
    // Moves the moments that older versions kept in the settings store into the module, once.
    void CheckData();

    // The bought perk is running.
    bool IsCanUseMagnetEffect() const;
    // The perk can be bought (it is not running).
    bool IsCanBuyMagnetEffect() const;
    // The daily free gift is due; never while the perk runs.
    bool HasFreeGift() const;

    // The perk's product.
    static constexpr int ProductId = 5501;
    // Days the perk runs from its purchase.
    static constexpr int PerkDays = 7;

    // Buys the perk through the store; the answer goes to BuyMagnetEffectResult.
    void BuyMagnetEffect();
    // A purchase's answer: on success the perk runs for seven days from now (not from a running perk's
    // end), saved, with UpdateMagnetEffect notified and the success toast; nothing on failure.
    void BuyMagnetEffectResult(bool success, const std::string& message);
    // Applies a paid order of the perk (recharge type 25) that was never granted, as a purchase's
    // success; answers true.
    bool RecoveryBuyResult(int rechargeId);
    // Takes the daily free gift when it is due: 1000 coins ("磁吸效益每日礼包"), shown, due again at the
    // next daily refresh, saved, UpdateMagnetEffect notified. Answers whether it granted.
    bool GetFreeGift();

    fw::DateTime FreeGiftReceive() const { return m_Record.FreeGiftReceive; }
    fw::DateTime BuyMagnetEffectRefreshTime() const { return m_Record.BuyMagnetEffectRefreshTime; }

private:
    MagnetEffectManager() = default;

    // The module's record as the manager keeps it.
    MagnetEffectRecord m_Record;
};

} // namespace game
