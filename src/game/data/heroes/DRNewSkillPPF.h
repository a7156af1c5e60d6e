/*
 * Gathers a skill level's identity, texts, cooldown, projectile, damage and summon numbers in one
 * wide row. The column list produces the members, and CheckValues then passes the bullet and
 * penetrate counts to the limits check shared with DRNewMaxSkillPPF. Keeping the check in one
 * shared function means both row types are held to the same rule. The other columns are not
 * checked by this class.
 */
#pragma once
// One hero-skill level (plus the level-100 row that stands for the offer to evolve the skill):
// every number the skill's controller, projectiles and areas read at that level.
#include <string>

#include "game/data/DataRow.h"
#include "game/data/heroes/SkillCountLimits.h"

// Because of the level-100 row, the largest SkillLevel of a sign id is not the highest level a
// player can reach by levelling. With rows for levels 1 to 5 plus that row, taking the maximum
// gives 100, not 5. Each line but the last ends in a backslash that continues the macro, so a //
// comment placed inside the list would swallow every entry after it.
#define GAME_DRNEWSKILLPPF_COLUMNS(X)                                                                        \
    X(int, SkillSignID)                                                                                      \
    X(std::string, IconID)                                                                                   \
    X(ListInt, CompoundID)                                                                                   \
    X(int, ToCompoundID)                                                                                     \
    X(bool, IsDisappear)                                                                                     \
    X(int, SkillLevel)                                                                                       \
    X(int, SkillType)                                                                                        \
    X(bool, IsMaxLevel)                                                                                      \
    X(int, SkillTowards)                                                                                     \
    X(std::string, SkillTitleDesID)                                                                          \
    X(std::string, SkillDesID)                                                                               \
    X(float, SkillCD)                                                                                        \
    X(ListInt, BulletCount)                                                                                  \
    X(float, BulletSpeed)                                                                                    \
    X(ListInt, PenetrateCount)                                                                               \
    X(float, AttackRange)                                                                                    \
    X(float, BulletMaxRange)                                                                                 \
    X(float, BulletLifeTile)                                                                                 \
    X(ListInt, DamageCount)                                                                                  \
    X(float, SkillDamageCoefficient)                                                                         \
    X(float, SkillContinuedDamageCoefficient)                                                                \
    X(float, SkillDamageRate)                                                                                \
    X(float, SkillContinuedTime)                                                                             \
    X(int, DamageRangeType)                                                                                  \
    X(float, SkillRangeAngle)                                                                                \
    X(ListInt, SummonObjectCount)                                                                            \
    X(float, SummonObjectSpeed)                                                                              \
    X(float, ScaleCoefficient)                                                                               \
    X(ListInt, EffectIDPool)                                                                                 \
    X(std::string, SkillEmptyPrefabAssetsName)                                                               \
    X(ListInt, SkillEffectSourcesID)                                                                         \
    X(ListInt, AttachEffectPoolID)                                                                           \
    X(int, UseRoleID)                                                                                        \
    X(int, UlockRoleID)                                                                                      \
    X(int, UnLockStageID)                                                                                    \
    X(bool, IsShowSkillIcon)                                                                                 \
    X(std::string, Other)                                                                                    \
    X(float, Crit)                                                                                           \
    X(int, BestValue)                                                                                        \
    X(int, ByRoleID)

namespace game {

// The flag for the top level is called IsMaxLevel here but IsMax in DRGlobalAttributeControlPPF,
// and it stands on the other side of SkillType. Code written once for both skill kinds therefore
// cannot use a common member name for it or rely on equal column positions.
class DRNewSkillPPF final : public DataRow<DRNewSkillPPF> {
public:
    // Close to the names of the weight and effect tables, NewSkillWeightPPF and NewSkillEffectPPF,
    // so it has to be matched as a whole and not by its beginning.
    static constexpr const char* TableName = "NewSkillPPF";
    static constexpr int CommentCells = 2;
    // The members come from this expansion and are not written out, so a text search for
    // m_BulletCount finds its use in CheckValues but no declaration.
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWSKILLPPF_COLUMNS)

    void CheckValues() const { skillcounts::Check(m_BulletCount, m_PenetrateCount); }
};

} // namespace game
