#pragma once
// What the get-way jumps ask of the features above the shared forms: the function unlocks, the daily
// missions' states, the chapter battle's road (its energy, difficulty and stage) and the mall's page.
// The menu implements it; without one every function is locked, no daily mission is open, a chapter
// battle cannot start, the mall keeps its page and no menu page opens.
#include "game/base/SingleImplementation.h"
#include "game/ui/MenuPanelIndexEnum.h"

namespace game {

// The functions a jump may find locked.
enum class GetWayFunction {
    HardMode,
    Task,
    OffLine,
    Shop,
    BattlePass,
    BattlePassStar,
    Sidebar,
    LushBenefitPackage,
    Signin,
    // The hero list's gift and purchase heroes.
    DaricGift,
    Vip,
    FirstCharge,
    OmegaGift,
};

class IGetWayTargets : public SingleImplementation<IGetWayTargets> {
public:
    virtual ~IGetWayTargets() = default;

    virtual bool IsUnlocked(GetWayFunction function) const = 0;
    // The daily mission's state (1 open), 0 for a mission not known.
    virtual int DailyMissionState(int missionId) const = 0;
    // Opens the ready-battle form on the highest unlocked stage of the difficulty (1 normal, 2 hard),
    // switching the chapters to it. Short of energy it opens the energy purchase instead, and with the
    // hard chapters locked it says so; false then.
    virtual bool OpenChapterBattle(int difficulty) = 0;
    // Opens the daily mission's details.
    virtual void OpenDailyMissionDetails(int missionId) = 0;
    // The mall page to show next: its target and the hero shop's panel.
    virtual void SetMallTarget(int showTarget, int rolePanelTarget) = 0;
    // Opens the main menu on the page (after the jump's own form).
    virtual void OpenMenuPage(MenuPanelIndexEnum page) = 0;
    // Whether a jump may open the form (the function behind it unlocked); without the menu none may.
    virtual bool IsUnLockFunc(int uiFormId) const {
        (void)uiFormId;
        return false;
    }
    // The ad-removal offer of the kind (1 the permanent one) and the Daric hero pack (bought at once
    // when autoBuy), which the shop opens its own way; without a shop nothing opens.
    virtual void OpenPermanentAdForm(int perType) { (void)perType; }
    virtual void OpenDaricGift(bool autoBuy) { (void)autoBuy; }
    // Whether the first-purchase gift can still be bought (its buy count short of its limit); without
    // a shop it can.
    virtual bool HasFirstGift(int giftId) const {
        (void)giftId;
        return true;
    }

protected:
    IGetWayTargets() : SingleImplementation(this) {}
};

} // namespace game
