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
    int GetCurrentSigninDays() const { return m_CurrentSigninDays; }
    int GetTotalSigninDays() const { return m_TotalSigninDays; }
    bool GetIsTodaySigned() const { return m_IsTodaySigned; }
    fw::DateTime SigninRefreshTime() const { return m_SigninRefreshTime; }
    const std::vector<DBRef<DBSigninInfo>>& SigninInfoList() const { return m_SigninInfoList; }

private:
    SigninManager() = default;

    // Eight new slots, day 1 claimable, each with the reward list picked by `reward`.
    void BuildCycle(const std::vector<int>& (*reward)(int day, int cycle), int cycle);

    fw::DateTime m_SigninRefreshTime;
    int m_CurrentSigninDays = 0;
    int m_TotalSigninDays = 0;
    std::vector<DBRef<DBSigninInfo>> m_SigninInfoList;
    bool m_IsTodaySigned = false;
    bool m_IsInited = false;
};

} // namespace game
