#pragma once
// Daily sign-in: a cycle of eight slots, one made claimable per daily refresh moment, kept in the
// "Signin" module. The first cycle gives the SigninWeek rewards, later cycles the SigninFollowup ones.
#include <optional>
#include <string_view>
#include <vector>

#include "framework/time/DateTime.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBSigninInfo.h"
#include "game/database/DBTypes.h"
#include "game/database/SigninService.h"

namespace game {

class SigninManager : public SingletonBase<SigninManager> {
    friend class SingletonBase<SigninManager>;

public:
    static constexpr int SlotCount = 8;

    // Loads and catches up a refresh moment passed while the game was closed, or builds the first
    // cycle; saves. Safe to run again.
    void Init();
    // The once-a-second tick: past the refresh moment, the daily update and DBSigninDailyRefreshEvent.
    // Nothing before Init.
    void Update();

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();
    void InitData();
    void UpdateData();

    DBRef<DBSigninInfo> GetDBSignInfo(int dayIndex) const;
    void UpdateSigninInfoState(int dayIndex, int state);
    int GetCurrentSigninDays() const { return m_Record.CurrentSigninDays; }
    int GetTotalSigninDays() const { return m_Record.TotalSigninDays; }
    bool GetIsTodaySigned() const { return m_Record.IsTodaySigned; }
    fw::DateTime SigninRefreshTime() const { return m_Record.SigninRefreshTime; }
    const std::vector<DBRef<DBSigninInfo>>& SigninInfoList() const { return m_Record.SigninInfoList; }

private:
    SigninManager() = default;

    // Eight new slots, day 1 claimable, each with the reward list picked by `reward`.
    void BuildCycle(const std::vector<int>& (*reward)(int day, int cycle), int cycle);

    // The module's record as the manager keeps it (its slot list holds no empty slot).
    SigninRecord m_Record;
    bool m_IsInited = false;
};

} // namespace game
