#pragma once
// Offline (hang-up) rewards: the time built up while the player was away, the offline level opened by
// chapter stages, and the day's quick hang-up counts (free, advertisement and energy), kept in the
// "OffLineReward" module.
#include <optional>
#include <string_view>

#include "framework/GameEventArgs.h"
#include "framework/time/DateTime.h"
#include "game/base/SingletonBase.h"
#include "game/database/OffLineRewardService.h"

namespace game {

class DROffLineReward;

class OffLineRewardManager : public SingletonBase<OffLineRewardManager> {
    friend class SingletonBase<OffLineRewardManager>;

public:
    // Loads the module when it exists, else starts at level 1 with one hour accrued and saves;
    // subscribes the stage pass and the VIP upgrade. Safe to run again.
    void Init();
    // Unsubscribes both handlers.
    void Clear();
    // The once-a-second tick: past the hang-up refresh moment the three counts go back to 0. Nothing
    // before Init.
    void Update();

    void LoadData(std::optional<std::string_view> dataSource = std::nullopt);
    bool SaveData();

    fw::DateTime GetOffLineTime() const { return m_Record.OffLineTime; }
    int Level() const { return m_Record.Level; }
    int FastHangupNum() const { return m_Record.FastHangupNum; }
    int FastHangupNumAd() const { return m_Record.FastHangupNum_Ad; }
    int FastHangupNumEnergy() const { return m_Record.FastHangupNum_Energy; }
    fw::DateTime HangupRefreshTime() const { return m_Record.HangupRefreshTime; }
    const DROffLineReward* CurrentData() const { return m_CurrentData; }
    // The offline reward's red dots: a quick hang-up is available; at least one minute of offline time
    // has built up. Both answer false until the offline reward's collection is built.
    bool HasRedTag() const { return false; }
    bool HasRedTag_1() const { return false; }

private:
    OffLineRewardManager() = default;

    void OnStagePass(void* sender, const fw::GameEventArgs& e);
    void OnVipUpgrade(void* sender, const fw::GameEventArgs& e);

    // The module's record as the manager keeps it (its level is at least 1).
    OffLineRewardRecord m_Record{.Level = 1};
    const DROffLineReward* m_CurrentData = nullptr;
    bool m_Init = false;
};

} // namespace game
