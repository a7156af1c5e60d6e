/*
 * Describes the global settings row as a typed column list plus a list of numbered groups. The row
 * class passes the first to the column macro and the second to the group macro. The two lists are
 * tied by name: a group is a stem whose numbered columns stand in the column list, so a change to
 * those columns has to be matched in both.
 */
#pragma once
// The one row (Id 10000) of global meta-game settings: starting inventory, unlock conditions,
// recruitment pity thresholds, advertisement-box timing and the daily refresh time. The vault unlock
// conditions Safeunlock1..3 also form the numbered group Safeunlock.
#include <string>

#include "game/data/DataRow.h"

// Most entries are ListInt. The exceptions are InitialBackpPack, a list of lists, the five int
// columns from RecruitSmallGuarant to AdBoxTime, and the string FunctionRefresh. The capitals in
// the names vary, as in ShopUnlock, OffLineUnLock and Fundunlock, and macro arguments are
// case-sensitive, so code must use each name exactly as it stands here. Every line but the last
// needs its closing backslash, and a // comment inside the list would swallow the entries after
// it, because lines are joined before comments are removed.
#define GAME_DRGAMEBASIC_COLUMNS(X)                                                                          \
    X(ListListInt, InitialBackpPack)                                                                         \
    X(ListInt, FirstChargeUnlock)                                                                            \
    X(ListInt, RecruitUnlock)                                                                                \
    X(ListInt, ShopUnlock)                                                                                   \
    X(ListInt, RoleUnlock)                                                                                   \
    X(ListInt, WeaponUnlock)                                                                                 \
    X(ListInt, HardModeUnlock)                                                                               \
    X(ListInt, AdventureUnlock)                                                                              \
    X(ListInt, AdBoxUnlock)                                                                                  \
    X(ListInt, RolePlaceUnlock)                                                                              \
    X(ListInt, AdGiftUnlock)                                                                                 \
    X(ListInt, OffLineUnLock)                                                                                \
    X(ListInt, SigninUnlock)                                                                                 \
    X(ListInt, TaskUnlock)                                                                                   \
    X(ListInt, DaricGiftUnlock)                                                                              \
    X(ListInt, PermanentAdFreeGiftUnlock)                                                                    \
    X(ListInt, MonsterManualUnlock)                                                                          \
    X(ListInt, SidebarUnlock)                                                                                \
    X(ListInt, OmegaGiftUnlock)                                                                              \
    X(ListInt, JarrowGiftUnlock)                                                                             \
    X(ListInt, SurviveWayUnlock)                                                                             \
    X(ListInt, TrialLandShopUnLock)                                                                          \
    X(int, RecruitSmallGuarant)                                                                              \
    X(int, RecruitBigGuarant)                                                                                \
    X(int, RecruitFreeCd)                                                                                    \
    X(int, AdBoxRefresh)                                                                                     \
    X(int, AdBoxTime)                                                                                        \
    X(std::string, FunctionRefresh)                                                                          \
    X(ListInt, VipUnlock)                                                                                    \
    X(ListInt, StarWarorderunlock)                                                                           \
    X(ListInt, Fundunlock)                                                                                   \
    X(ListInt, BreakWarorderunlock)                                                                          \
    X(ListInt, SkillWarorderunlock)                                                                          \
    X(ListInt, SuperCardGiftBagunlock)                                                                       \
    X(ListInt, Safeunlock1)                                                                                  \
    X(ListInt, Safeunlock2)                                                                                  \
    X(ListInt, Safeunlock3)                                                                                  \
    X(ListInt, BackPackpUnLock)                                                                              \
    X(ListInt, SkillMapUnLock)                                                                               \
    X(ListInt, LushBenefitPackagetUnLock)                                                                    \
    X(ListInt, SevenDayAdRewardUnLock)                                                                       \
    X(ListInt, HeroGiftBagunlock)                                                                            \
    X(ListInt, IsGetAllSkillUnlock)                                                                          \
    X(ListInt, RandEventUnlock)

// The entry holds a stem and an element type but no count. The stem Safeunlock with 1, 2 or 3
// added gives the three column names above, and all three are ListInt like the group, so the type
// here must change together with theirs.
#define GAME_DRGAMEBASIC_GROUPS(G) G(Safeunlock, ListInt)

namespace game {

// The class passes itself to its base as a template argument, which lets the base reach the
// constants and columns below without virtual calls. The same pattern serves the other row
// classes.
class DRGameBasic final : public DataRow<DRGameBasic> {
public:
    // Static and constexpr, so the table's name can be read from the type without a row object.
    static constexpr const char* TableName = "GameBasic";
    static constexpr int CommentCells = 1;
    // Both macros take the name of a list macro, not its expansion, so the lists must be defined
    // before this point, and a renamed list has to be renamed here too.
    GAME_DATA_ROW_COLUMNS(GAME_DRGAMEBASIC_COLUMNS)
    GAME_DATA_ROW_GROUPS(GAME_DRGAMEBASIC_GROUPS)
};

} // namespace game
