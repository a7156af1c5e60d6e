#pragma once
// Battle energy (stamina): the currency that battles, quick hang-ups and advertisement sweeps cost. The
// energy itself is held as the item Battle_Energy (7003); this manager recovers one point per recovery
// interval while the energy is below its cap, charges and sells it, and keeps its clock and daily
// purchase counters in the "BattleEnergy" module.
#include <optional>
#include <string>
#include <string_view>

#include "framework/time/DateTime.h"
#include "game/base/SingletonBase.h"
#include "game/campaign/DailyMissionType.h"
#include "game/data/battle/DRBattleEnergy.h"
#include "game/database/BattleEnergyService.h"

namespace game {

class BattleEnergyManager : public SingletonBase<BattleEnergyManager> {
    friend class SingletonBase<BattleEnergyManager>;

public:
    // Takes the settings row 1001 (a missing row throws the table's message); loads the module when it
    // exists, else gives the first-start energy and saves.
    void Init();
    // The service loads (from the given text on a cloud restore, else from its file); the count is read
    // from the item, the counters and times from the module.
    void LoadData(std::optional<std::string_view> dataSource = std::nullopt);
    // First start: a full cap of energy, the day's purchase counters, no recovery running; saves.
    void InitData();
    bool SaveData();
    // The once-a-second tick: recovery by the minutes passed and the daily reset of the purchase
    // counters. Nothing while the settings row is not loaded.
    void Update();

    int GetCurrentEnergyNum();
    // "{count}/{cap}".
    std::string GetEnergyText();
    // Whole seconds until the next point; 0 at or above the cap.
    int GetRecoveryTime() const;
    // Adds num, but no more than reaches the cap.
    void RecoveryEnergy(int num, const std::string& reason);
    // Adds (or, negative, removes) num energy without any cap, then updates the recovery clock; saves.
    void UpdateEnergy(int num, const std::string& reason);
    void CheckEnergyFull();

    // The energy a battle of this kind costs: chapter stages (NONE) the level cost, every daily mission
    // the daily cost; a value outside the kinds costs nothing.
    int BattleCost(DailyMissionType type) const;
    bool IsEnoughEnergy(DailyMissionType type);
    bool ConsumeEnergy(DailyMissionType type);
    bool IsEnoughEnergyHangUp();
    bool ConsumeEnergyHangUp();
    bool ConsumeEnergySweep();
    bool DiamondBuyEnergy();
    bool AdBuyEnergy();
    int MDiamondBuyCount() const { return m_Record.DiamondBuyCount; }
    int MAdBuyCount() const { return m_Record.AdBuyCount; }

    bool IsLoaded() const { return m_DrEnergy.has_value(); }
    // The energy row, null before Init read it.
    const DRBattleEnergy* DrEnergy() const { return m_DrEnergy ? &*m_DrEnergy : nullptr; }
    // The price of the next diamond purchase today, or -1 when none is left (or the row lacks it).
    int NextDiamondPrice() const;
    fw::DateTime RecoveryStartTime() const { return m_Record.RecoveryStartTime; }
    fw::DateTime OneRecoveryEndTime() const { return m_Record.OneRecoveryEndTime; }
    fw::DateTime HangupRefreshTime() const { return m_Record.HangUpRefreshTime; }

private:
    BattleEnergyManager() = default;

    void UpdateBattleEnergy();
    bool Consume(int cost, const std::string& reason);

    // A copy of the energy row: the manager outlives the tables of a run (a restart reloads them).
    std::optional<DRBattleEnergy> m_DrEnergy;
    // The module's record as the manager keeps it; its energy count is the item's.
    BattleEnergyRecord m_Record;
};

} // namespace game
