#pragma once
// The get-way jumps' answers from the features behind them: the function unlocks, the daily missions,
// the chapter battle's energy, difficulty and stage, and the mall's next page. Installed when the menu
// registers its classes; it lives for the rest of the process.
#include "game/ui/IGetWayTargets.h"

namespace game {

class MenuGetWayTargets final : public IGetWayTargets {
public:
    // Makes the menu's answers the current ones (again, after a test's stand-in went away).
    static void Install();

    bool IsUnlocked(GetWayFunction function) const override;
    int DailyMissionState(int missionId) const override;
    bool OpenChapterBattle(int difficulty) override;
    void OpenDailyMissionDetails(int missionId) override;
    void SetMallTarget(int showTarget, int rolePanelTarget) override;
    void OpenMenuPage(MenuPanelIndexEnum page) override;
    bool HasFirstGift(int giftId) const override;
    bool IsUnLockFunc(int uiFormId) const override;
    void OpenPermanentAdForm(int perType) override;
    void OpenDaricGift(bool autoBuy) override;
};

} // namespace game
