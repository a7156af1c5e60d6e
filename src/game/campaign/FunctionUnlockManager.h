#pragma once
// Which features of the meta-game the player may use. Each feature has one flag that turns true once
// its condition in the game-basic row holds: a player level ([level]) or a passed stage ([difficulty,
// chapter, stage number]); any other condition never holds. The flags are derived afresh at every
// start (nothing is saved) and checked again after every passed stage and every player level-up; a
// flag once true is not checked again, and the checks never turn a flag off. The setters of the flags
// the menu shows announce every write with UpdateMenuUnlock, changed or not, so that an open menu
// refreshes its buttons; the battle-pass lines, the get-all-skills option and the random events only
// store.
#include <string>
#include <vector>

#include "framework/GameEventArgs.h"
#include "game/base/SingletonBase.h"
#include "game/heroes/IHeroGrowthServices.h"

namespace game {

class DRGameBasic;

// The flags with a check of their own, in the order of the check run (the menu's order).
//   X(property, field, condition column of the game-basic row, log label, kind)
// kind: Notify (the setter announces UpdateMenuUnlock), Quiet (the setter only stores), BattlePass (only
// stores; the first of the three lines to open turns the battle pass itself on).
#define GAME_FUNCTION_UNLOCK_CHECKS(X)                                                                       \
    X(IsSidebarUnlock, m_IsSidebarUnlock, SidebarUnlock, "左右侧边栏", Notify)                               \
    X(IsBackPack, m_IsBackPackUnlock, BackPackpUnLock, "背包", Notify)                                       \
    X(IsSkillMap, m_IsSkillMapUnlock, SkillMapUnLock, "技能图鉴", Notify)                                    \
    X(IsMonsterManualUnlock, m_IsMonsterManualUnlock, MonsterManualUnlock, "怪物图鉴", Notify)               \
    X(IsPermanentAdFreeGiftUnlock, m_IsPermanentAdFreeGiftUnlock, PermanentAdFreeGiftUnlock, "付费去广告",   \
      Notify)                                                                                                \
    X(IsFirstChargeUnlock, m_IsFirstChargeUnlock, FirstChargeUnlock, "首充", Notify)                         \
    X(IsOmegaGiftUnlock, m_IsOmegaGiftUnlock, OmegaGiftUnlock, "角色欧米伽礼包", Notify)                     \
    X(IsJarrowGiftUnlock, m_IsJarrowGiftUnlock, JarrowGiftUnlock, "角色杰洛礼包", Notify)                    \
    X(IsRelicUnlock, m_IsRecruitUnlock, RecruitUnlock, "招募", Notify)                                       \
    X(IsShopUnlock, m_IsShopUnlock, ShopUnlock, "商店", Notify)                                              \
    X(IsTaskUnlock, m_IsTaskUnlock, TaskUnlock, "任务", Notify)                                              \
    X(IsRoleUnlock, m_IsRoleUnlock, RoleUnlock, "角色", Notify)                                              \
    X(IsWeaponUnlock, m_IsWeaponUnlock, WeaponUnlock, "武器养成", Notify)                                    \
    X(IsHardModeUnlock, m_IsHardModeUnlock, HardModeUnlock, "困难模式功能", Notify)                          \
    X(IsAdBoxUnlock, m_IsAdBoxUnlock, AdBoxUnlock, "广告宝箱", Notify)                                       \
    X(IsAdShopUnlock, m_IsAdShopUnlock, AdGiftUnlock, "广告商店", Notify)                                    \
    X(IsAdventureUnlock, m_IsAdventureUnlock, AdventureUnlock, "日常本", Notify)                             \
    X(IsSigninUnlock, m_IsSigninUnlock, SigninUnlock, "签到", Notify)                                        \
    X(IsOffLineUnlock, m_IsOffLineUnlock, OffLineUnLock, "离线收益", Notify)                                 \
    X(IsDaricGiftUnlock, m_IsDaricGiftUnlock, DaricGiftUnlock, "达利克礼包", Notify)                         \
    X(IsSurviveWayUnlock, m_IsSurviveWayUnlock, SurviveWayUnlock, "求生之路", Notify)                        \
    X(IsTrialLandShopUnlock, m_IsTrialLandShopUnlock, TrialLandShopUnLock, "试炼之路商店", Notify)           \
    X(IsVipUnlock, m_IsVipUnlock, VipUnlock, "VIP", Notify)                                                  \
    X(IsBattlePass_Star_Unlock, m_IsBattlePass_Star_Unlock, StarWarorderunlock, "升星战令", BattlePass)      \
    X(IsBattlePass_BreakThrough_Unlock, m_IsBattlePass_BreakThrough_Unlock, BreakWarorderunlock, "突破战令", \
      BattlePass)                                                                                            \
    X(IsBattlePass_Skill_Unlock, m_IsBattlePass_Skill_Unlock, SkillWarorderunlock, "技能战令", BattlePass)   \
    X(IsUpFundUnlock, m_IsUpFundUnlock, Fundunlock, "成长基金", Notify)                                      \
    X(IsSuperCardGiftBagUnlock, m_IsSuperCardGiftBagUnlock, SuperCardGiftBagunlock, "周卡月卡", Notify)      \
    X(IsHeroGiftBagUnlock, m_IsHeroGiftBagUnlock, HeroGiftBagunlock, "英雄礼包", Notify)                     \
    X(IsVaultUnlock1, m_IsVaultUnlock1, Safeunlock1, "保险柜1", Notify)                                      \
    X(IsVaultUnlock2, m_IsVaultUnlock2, Safeunlock2, "保险柜2", Notify)                                      \
    X(IsVaultUnlock3, m_IsVaultUnlock3, Safeunlock3, "保险柜3", Notify)                                      \
    X(IsLBPUnlock, m_IsLBPUnlock, LushBenefitPackagetUnLock, "福利礼包", Notify)                             \
    X(IsSevenDayAdRewardUnlock, m_IsSevenDayAdRewardUnlock, SevenDayAdRewardUnLock, "7天广告", Notify)       \
    X(IsGetAllSkillUnlock, m_IsGetAllSkillUnlock, IsGetAllSkillUnlock, "获取所有技能", Quiet)                \
    X(IsRandEventUnlock, m_IsRandEventUnlock, RandEventUnlock, "战场随机事件", Quiet)

class FunctionUnlockManager : public SingletonBase<FunctionUnlockManager>, public IWeaponGrowthUnlock {
public:
    bool IsWeaponGrowthUnlocked() const override { return m_IsWeaponUnlock; }
    // Defined with the manager, so the destructor its interface makes virtual has one home.
    ~FunctionUnlockManager() override;
    // Subscribes to stage passes and player level-ups (after dropping an earlier subscription), takes
    // the game-basic row and checks every flag still locked.
    void Init();
    // Unsubscribes both handlers; the flags keep their values.
    void Clear();
    // Checks the flags still locked, in menu order.
    void FunctionUnlockCheck();
    // Whether the condition holds; on true logs functionName + "解锁！" as a warning.
    bool UnlockCheck(const std::string& functionName, const std::vector<int>& unlockConditions) const;
    // The held game-basic row (null before Init).
    const DRGameBasic* GetDRGameBasic() const { return m_DrGameBasic; }

    // Whether a jump may open the form: the menu and the Rosalia gift always, the feature forms by their
    // flag (the vault by any of its three), every other form never.
    bool IsUnLockFunc(int uiFormId) const;
    // The level of a [level] condition; any other length logs its error and gives 0.
    int GetUnlockPlayerLevel(const std::vector<int>& list) const;
    // The stage id of a [difficulty, chapter, stage number] condition; any other length logs its error
    // and gives 0.
    int GetUnlockStageId(const std::vector<int>& list) const;
    // The condition of the fifth hero place: the row's RolePlaceUnlock when it has three values, else
    // [0, 0, 0].
    std::vector<int> GetStageDetails5RoleUnlockCondition() const;

#define GAME_FUNCTION_UNLOCK_PROPERTY(property, field, column, label, kind)                                  \
    bool property() const {                                                                                  \
        return field;                                                                                        \
    }                                                                                                        \
    void Set##property(bool value) {                                                                         \
        Store(field, value, CheckKind::kind);                                                                \
    }
    GAME_FUNCTION_UNLOCK_CHECKS(GAME_FUNCTION_UNLOCK_PROPERTY)
#undef GAME_FUNCTION_UNLOCK_PROPERTY
    // The battle pass's entry: on once any of its three lines is.
    bool IsBattlePassUnlock() const {
        return m_IsBattlePassUnlock;
    }
    void SetIsBattlePassUnlock(bool value) {
        Store(m_IsBattlePassUnlock, value, CheckKind::Notify);
    }

    enum class CheckKind { Notify, Quiet, BattlePass };

private:
    struct Check;
    static const std::vector<Check>& Checks();
    void Store(bool& field, bool value, CheckKind kind);
    void RunCheck(const Check& check);
    void OnStagePass(void* sender, const fw::GameEventArgs& e);
    void OnPlayerLevelUp(void* sender, const fw::GameEventArgs& e);

    bool m_IsFirstChargeUnlock = false;
    bool m_IsRecruitUnlock = false;
    bool m_IsShopUnlock = false;
    bool m_IsRoleUnlock = false;
    // The fifth hero place has no flag of its own: its condition is offered apart
    // (GetStageDetails5RoleUnlockCondition), and nothing sets this.
    [[maybe_unused]] bool m_IsStageDetails5RoleUnlock = false;
    bool m_IsWeaponUnlock = false;
    bool m_IsHardModeUnlock = false;
    bool m_IsAdBoxUnlock = false;
    bool m_IsAdShopUnlock = false;
    bool m_IsAdventureUnlock = false;
    bool m_IsSigninUnlock = false;
    bool m_IsTaskUnlock = false;
    bool m_IsOffLineUnlock = false;
    bool m_IsPermanentAdFreeGiftUnlock = false;
    bool m_IsMonsterManualUnlock = false;
    bool m_IsBackPackUnlock = false;
    bool m_IsSkillMapUnlock = false;
    bool m_IsDaricGiftUnlock = false;
    bool m_IsSidebarUnlock = false;
    bool m_IsOmegaGiftUnlock = false;
    bool m_IsJarrowGiftUnlock = false;
    bool m_IsSurviveWayUnlock = false;
    bool m_IsTrialLandShopUnlock = false;
    bool m_IsVipUnlock = false;
    bool m_IsBattlePassUnlock = false;
    bool m_IsBattlePass_Star_Unlock = false;
    bool m_IsBattlePass_BreakThrough_Unlock = false;
    bool m_IsBattlePass_Skill_Unlock = false;
    bool m_IsUpFundUnlock = false;
    bool m_IsSuperCardGiftBagUnlock = false;
    bool m_IsHeroGiftBagUnlock = false;
    bool m_IsVaultUnlock1 = false;
    bool m_IsVaultUnlock2 = false;
    bool m_IsVaultUnlock3 = false;
    bool m_IsLBPUnlock = false;
    bool m_IsSevenDayAdRewardUnlock = false;
    bool m_IsGetAllSkillUnlock = false;
    bool m_IsRandEventUnlock = false;

    const DRGameBasic* m_DrGameBasic = nullptr;
};

} // namespace game
