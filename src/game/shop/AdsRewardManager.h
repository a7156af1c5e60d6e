#pragma once
// The advertisement treasure box of the main menu: how many boxes a day may come out, the cool-down
// between one being taken away and the next, and the daily reset. Kept in the "AdsReward" module.
#include <optional>
#include <string_view>

#include "framework/time/DateTime.h"
#include "game/base/SingletonBase.h"
#include "game/database/AdsRewardService.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class AdsRewardManager : public SingletonBase<AdsRewardManager> {
    friend class SingletonBase<AdsRewardManager>;

public:
    // Loads the module and brings the box schedule up to date, or builds a new one; saves.
    void Init();
    // Lets the service load (from the given text on a cloud restore, else from the save file) and takes
    // its record.
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    // A new player's first box is out at once, with the full daily quota behind it.
    void InitData();
    bool SaveData();
    // The once-a-second tick (while the menu is up); nothing before Init.
    void Update();
    // The box schedule: the daily reset, else a new box once the cool-down has passed.
    void UpdateData();
    // A box came out in the scene (true), or was taken away (false: the cool-down starts).
    void SetBoxAlready(bool b);

    bool IsInited() const { return m_IsInited; }
    // A new box is due and the scene has not taken it yet (not stored).
    bool m_IsCanRefresh = false;

    // A box is out in the scene, waiting to be opened.
    bool IsRefreshBox() const { return m_Record.IsRefreshBox; }
    // End of the cool-down: the earliest moment the next box may come out.
    fw::DateTime AdBoxRefresh() const { return m_Record.AdBoxRefresh; }
    // Boxes still allowed today after the one the daily reset gives.
    int AdBoxTime() const { return m_Record.AdBoxTime; }
    // The next daily reset.
    fw::DateTime AdBoxTimeRefresh() const { return m_Record.AdBoxTimeRefresh; }

private:
    AdsRewardManager() = default;

    bool m_IsInited = false;
    // The module's record as the manager keeps it.
    AdsRewardRecord m_Record;
};

} // namespace game
