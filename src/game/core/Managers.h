#pragma once
// The game's long-lived managers, each declared once, in binding order: the order in which the
// preparation sets them up. Later managers read what earlier ones loaded (the task manager reads the
// function-unlock manager's task flag, the lush-benefit package reads the player level, ...).
//
// Each row carries beside its binding position what the start-up calls on it and where it takes part
// in the two other fixed orders:
//   step      what the preparation calls: Init, AllowUpdate (the settings manager loads on first use;
//             the preparation only lets its once-a-second update run) or None (not set up there)
//   tick      the clock's once-a-second Update: Always (also during battles), MenuTime (only while the
//             menu-time switch is on) or Never; with its position in that list (from 1, 0 for Never)
//   clear     its position in GameEntry::CloseManagers (from 1), 0 when a shutdown leaves it alone
//
// The entry expands the table into the preparation's steps, the clock's two tick lists and the clears
// (entry/ManagerTable.cpp), and checks at compile time that every position is used exactly once.
// Adding a manager is one row here.
//
//     X(manager, step, tick, tick position, clear position)
#include <string_view>

#define GAME_MANAGERS(X)                                                                                     \
    X(VipManager, Init, Never, 0, 9)                                                                         \
    X(PlayerManager, Init, Never, 0, 0)                                                                      \
    X(ItemManager, Init, Never, 0, 0)                                                                        \
    X(NewRoleManager, Init, Never, 0, 0)                                                                     \
    X(RelicManager, Init, Never, 0, 12)                                                                      \
    X(ChapterManager, Init, Never, 0, 0)                                                                     \
    X(RecruitManager, Init, Never, 0, 0)                                                                     \
    X(SigninManager, Init, MenuTime, 1, 0)                                                                   \
    X(MallManager, Init, Always, 2, 5)                                                                       \
    X(BattlePassManager, Init, Never, 0, 6)                                                                  \
    X(DailyMissionManager, Init, MenuTime, 2, 11)                                                            \
    X(FunctionUnlockManager, Init, Never, 0, 2)                                                              \
    X(AdsRewardManager, Init, MenuTime, 4, 0)                                                                \
    X(NewGuideManager, Init, Never, 0, 1)                                                                    \
    X(OffLineRewardManager, Init, MenuTime, 3, 4)                                                            \
    X(MonsterManualManager, Init, Never, 0, 0)                                                               \
    X(TrialLandManager, Init, MenuTime, 5, 8)                                                                \
    X(RoleTalentManager, Init, Never, 0, 0)                                                                  \
    X(AdsTicketManager, Init, Never, 0, 0)                                                                   \
    X(ChipSystemManager, Init, Never, 0, 0)                                                                  \
    X(SettingManager, AllowUpdate, MenuTime, 6, 0)                                                           \
    X(TaskManager, Init, Always, 1, 3)                                                                       \
    X(SurviveWayManager, Init, Never, 0, 7)                                                                  \
    X(PermanentManager, Init, Never, 0, 10)                                                                  \
    X(SuperCardGiftBagManager, Init, Never, 0, 0)                                                            \
    X(VaultManager, Init, Always, 3, 0)                                                                      \
    X(BattleEnergyManager, Init, MenuTime, 7, 0)                                                             \
    X(LushBenefitPackageManager, Init, MenuTime, 8, 0)                                                       \
    X(QuickBuyOrGetItemManager, Init, MenuTime, 9, 0)                                                        \
    X(MagnetEffectManager, Init, Never, 0, 0)                                                                \
    X(SevenDayAdRewardManager, Init, MenuTime, 10, 14)                                                       \
    /* The engine's baked-animation instancing: cleared with the managers, set up by the battle. */          \
    X(InstancedAnimationManager, None, Never, 0, 13)

namespace game {

// One call of the start-up on one manager, by the manager's name.
struct ManagerCall {
    std::string_view name;
    void (*call)();
};

} // namespace game
