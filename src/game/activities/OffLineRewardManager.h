#pragma once
// Offline (hang-up) rewards: the time built up while the player was away, the offline level opened by
// chapter stages, and the day's quick hang-up counts (free, advertisement and energy), kept in the
// "OffLineReward" module.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/GameEventArgs.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"
#include "game/activities/VOOffLineRewardInfo.h"
#include "game/base/SingletonBase.h"
#include "game/database/OffLineRewardService.h"
#include "game/heroes/CommonGetRewardFormData.h"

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

    // Minutes one quick hang-up pays for.
    static constexpr int FastHangupMinutes = 120;
    // The grant texts of the quick hang-up kinds (1 free, 2 advertisement, 3 diamonds, 4 energy) and of
    // a collection (any other).
    static std::string RewardMethod(int type);

    // The time built up since the last collection, no longer than the offline cap (the level's
    // Hanguptime plus the VIP hang-up hours). A clock set back gives a negative span.
    fw::TimeSpan GetOffLineTime() const;
    // The moment the offline time runs from (the last collection).
    fw::DateTime OffLineTime() const { return m_Record.OffLineTime; }
    // Whole minutes of the offline time, truncated toward zero.
    int OffLineMinutes() const;

    // Collects the offline time's whole minutes (nothing under one minute): grants them with the
    // collection's VIP bonus, restarts the offline time from now, saves and fires
    // DBOffLineRewardReceiveEvent.
    void Receive(bool isdouble);
    // The free (first of the day) or diamond quick hang-up. All used: the "text_hangup_runout" toast.
    // Too few diamonds: the quick-buy form when purchases may be offered; nothing charged or granted.
    void FastHangup();
    // A quick hang-up after a watched advertisement / after the panel paid its energy; nothing when
    // none of that kind is left today.
    void FastHangUpAd();
    void FastHangUpEnergy();
    // Grants one quick hang-up of the type: counts it, grants 120 minutes, saves, fires
    // DBOffLineRewardHangupEvent.
    void FastHangup(bool doubleReward, int type);
    // Builds and grants the reward of time minutes: the per-minute items times the minutes, the
    // per-half-hour items times the whole half hours, the VIP bonus of vipType (0: none).
    std::shared_ptr<CommonGetRewardFormData> GetReward(int time, bool isdouble, int type, int vipType);
    // The items one quick hang-up would grant now, with its VIP bonus, duplicates merged; grants
    // nothing.
    std::vector<VOUIItemInfo> FastHangupPreview() const;
    VOOffLineRewardInfo GetViewData() const;

    // Paid quick hang-ups a day and energy ones, each raised by the VIP hang-up count.
    int GetHangupMaxNum() const;
    int GetHangupMaxNum_Energy() const;
    int GetFastHangupNum() const { return m_Record.FastHangupNum; }
    int GetFastHangupNumAd() const;
    int GetFastHangupNumEnergy() const;
    int Level() const { return m_Record.Level; }
    int FastHangupNum() const { return m_Record.FastHangupNum; }
    int FastHangupNumAd() const { return m_Record.FastHangupNum_Ad; }
    int FastHangupNumEnergy() const { return m_Record.FastHangupNum_Energy; }
    fw::DateTime HangupRefreshTime() const { return m_Record.HangupRefreshTime; }
    const DROffLineReward* CurrentData() const { return m_CurrentData; }
    // The offline reward's red dots: an advertisement or (with the energy for it) an energy quick
    // hang-up is left today; at least one minute of offline time has built up.
    bool HasRedTag() const;
    bool HasRedTag_1() const;

private:
    OffLineRewardManager() = default;

    void OnStagePass(void* sender, const fw::GameEventArgs& e);
    void OnVipUpgrade(void* sender, const fw::GameEventArgs& e);
    // The current row's items of one column, each amount times units.
    std::vector<VOItemInfo> Scaled(bool perHalfHour, int units) const;

    // The module's record as the manager keeps it (its level is at least 1).
    OffLineRewardRecord m_Record{.Level = 1};
    const DROffLineReward* m_CurrentData = nullptr;
    bool m_Init = false;
};

} // namespace game
