#pragma once
// Daily sign-in: a cycle of eight slots, one made claimable per daily refresh moment, kept in the
// "Signin" module. The first cycle gives the SigninWeek rewards, later cycles the SigninFollowup ones.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/time/DateTime.h"
#include "game/activities/ISigninManager.h"
#include "game/activities/VOSigninInfo.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBSigninInfo.h"
#include "game/database/DBTypes.h"
#include "game/database/SigninService.h"
#include "game/heroes/CommonGetRewardFormData.h"

namespace game {

class SigninManager : public SingletonBase<SigninManager>, public ISigninManager {
    friend class SingletonBase<SigninManager>;

public:
    static constexpr int SlotCount = 8;
    // The VIP privilege that adds a bonus to every item claim.
    static constexpr int VipPrivilegeType = 17;
    static constexpr const char* ClaimMethod = "领取签到奖励";
    static constexpr const char* NotClaimableMessage = "当前签到奖励不可领取";
    static constexpr const char* ClaimedMessage = "签到成功！";

    // Loads and catches up a refresh moment passed while the game was closed, or builds the first
    // cycle; saves. Safe to run again.
    void Init() override;
    // The once-a-second tick: once the time is later than the refresh moment (not at it), the daily
    // update and DBSigninDailyRefreshEvent. Nothing before Init.
    void Update() override;

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();
    void InitData();
    void UpdateData();

    // Claims the slot of the day when it is claimable: grants its reward (doubled when isDouble), marks
    // it claimed, moves the cycle on and saves, then fires DBSingninReceiveRewardEvent with the reward.
    // A slot in any other state fires the event with FAILURE and "当前签到奖励不可领取", changing nothing.
    void ReceiveSigninReward(int dayIndex, bool isDouble) override;
    // Grants the slot's reward: the reward, the VIP bonus of privilege 17 when held (none for a hero),
    // and when doubled an unmarked copy of each of those. Null for a day without a slot.
    std::shared_ptr<CommonGetRewardFormData> ReceiveReward(int dayIndex, bool isDouble,
                                                           const std::string& method);
    // One view per slot, in slot order.
    std::vector<VOSigninInfo> GetAllSigninInfo() const override;

    DBRef<DBSigninInfo> GetDBSignInfo(int dayIndex) const;
    void UpdateSigninInfoState(int dayIndex, int state);
    // The cycle moved on by one claim without a reward; no game code calls it.
    void UpdateSigninDays();
    int GetCurrentSigninDays() const override { return m_Record.CurrentSigninDays; }
    int GetTotalSigninDays() const override { return m_Record.TotalSigninDays; }
    bool GetIsTodaySigned() const override { return m_Record.IsTodaySigned; }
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
