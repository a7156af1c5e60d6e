#pragma once
// The magnet perk: a bought week during which every battle starts with the robot magnet, and a small
// daily free gift while the perk is not active. Kept in the "MagnetEffect" module.
#include <optional>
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

    fw::DateTime FreeGiftReceive() const { return m_Record.FreeGiftReceive; }
    fw::DateTime BuyMagnetEffectRefreshTime() const { return m_Record.BuyMagnetEffectRefreshTime; }

private:
    MagnetEffectManager() = default;

    // The module's record as the manager keeps it.
    MagnetEffectRecord m_Record;
};

} // namespace game
