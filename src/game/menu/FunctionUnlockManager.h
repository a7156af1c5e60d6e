#pragma once
// Which features of the meta-game the player may use. Each feature has one flag that turns true once
// its condition in the game-basic row holds: a player level ([level]) or a passed stage ([difficulty,
// chapter, stage number]); any other condition never holds. The flags are derived afresh at every
// start (nothing is saved) and checked again after every passed stage and every player level-up; a
// flag once true is not checked again. Every check of a flag still locked announces UpdateMenuUnlock,
// so that an open menu refreshes its buttons.
#include <vector>

#include "framework/GameEventArgs.h"
#include "game/base/SingletonBase.h"

namespace game {

class DRGameBasic;

class FunctionUnlockManager : public SingletonBase<FunctionUnlockManager> {
public:
    // Subscribes to stage passes and player level-ups (after dropping an earlier subscription), takes
    // the game-basic row and checks every flag still locked.
    void Init();
    // Unsubscribes both handlers; the flags keep their values.
    void Clear();
    // Checks the flags still locked, in menu order.
    void FunctionUnlockCheck();
    // Whether the condition holds; on true logs functionName + "解锁！".
    bool UnlockCheck(const char* functionName, const std::vector<int>& unlockConditions) const;
    // The held game-basic row (null before Init).
    const DRGameBasic* GetDRGameBasic() const { return m_DrGameBasic; }

    bool IsFirstChargeUnlock = false;
    // The relic tab and the relic jumps (the recruit condition).
    bool IsRelicUnlock = false;
    bool IsShopUnlock = false;
    bool IsRoleUnlock = false;
    bool IsWeaponUnlock = false;
    bool IsHardModeUnlock = false;
    bool IsAdBoxUnlock = false;
    bool IsAdShopUnlock = false;
    bool IsAdventureUnlock = false;
    bool IsSigninUnlock = false;
    bool IsTaskUnlock = false;
    bool IsVipUnlock = false;
    bool IsTrialLandShopUnlock = false;
    // The battle's random events.
    bool IsRandEventUnlock = false;
    // The three battle-pass lines (star, breakthrough, skill). The game-basic row has no unlock condition
    // for them yet, so they stay locked until the battle pass's unlocks are built.
    bool IsBattlePass_Star_Unlock = false;
    bool IsBattlePass_BreakThrough_Unlock = false;
    bool IsBattlePass_Skill_Unlock = false;

private:
    void OnStagePass(void* sender, const fw::GameEventArgs& e);
    void OnPlayerLevelUp(void* sender, const fw::GameEventArgs& e);
    void Check(bool& flag, const char* label, const std::vector<int>& condition);

    const DRGameBasic* m_DrGameBasic = nullptr;
};

} // namespace game
