/*
 * Describes an evolved skill form as one row of effect, projectile and summon numbers, and adds a
 * value check on top of the plain column list. The list produces the m_ members, and CheckValues
 * passes two of them to the check in SkillCountLimits.h. That check works on whatever the members
 * hold at the time of the call, so it has meaning only after the row has been filled.
 */
#pragma once
// One evolution of a hero skill: the form that replaces the skill at its top level. Up to three
// rows share a sign id and are offered together, in file order.
#include <string>

#include "game/data/DataRow.h"
#include "game/data/heroes/SkillCountLimits.h"

// SkillSignID is not a unique key here. A map from sign id to a single row would keep one of three
// evolutions and lose the other two, so lookups need to gather a list and preserve the order of
// the rows. There is no SkillLevel column, since the row stands for the form beyond the levels.
// EffectDamageCount is a list while EffectCountLimit is a single float, so the two cannot be
// compared directly.
#define GAME_DRNEWMAXSKILLPPF_COLUMNS(X)                                                                     \
    X(int, SkillSignID)                                                                                      \
    X(std::string, SkillSignName)                                                                            \
    X(std::string, IconID)                                                                                   \
    X(int, EffectType)                                                                                       \
    X(int, BulletTowards)                                                                                    \
    X(std::string, EffectDesID)                                                                              \
    X(float, EffectCD)                                                                                       \
    X(float, EffectDamageCoefficient)                                                                        \
    X(float, EffectDamageProbability)                                                                        \
    X(float, DamageCoefficientMaxLimit)                                                                      \
    X(ListInt, EffectDamageCount)                                                                            \
    X(float, EffectCountLimit)                                                                               \
    X(float, EffectDamageAngle)                                                                              \
    X(float, EffectContinuedTime)                                                                            \
    X(float, EffectContinuedDamageContinuedTime)                                                             \
    X(float, EffectDamageRate)                                                                               \
    X(ListInt, BulletCount)                                                                                  \
    X(float, BulletSpeed)                                                                                    \
    X(int, BulletFlyType)                                                                                    \
    X(ListInt, PenetrateCount)                                                                               \
    X(ListInt, SummonObjectCount)                                                                            \
    X(float, SummonObjectSpeed)                                                                              \
    X(float, EffectScaleCoefficient)                                                                         \
    X(float, MonsterHpChangeCoefficient)                                                                     \
    X(ListInt, SkillEffectSourcesID)                                                                         \
    X(ListInt, AttachEffectPoolID)                                                                           \
    X(bool, IsShowSkillIcon)                                                                                 \
    X(std::string, Other)                                                                                    \
    X(float, Crit)                                                                                           \
    X(int, BestValue)

namespace game {

// CheckValues hands over the bullet counts first and the penetrate counts second. Both are
// ListInt, so swapping the arguments would still compile and each list would be checked in the
// other's role. SummonObjectCount and EffectDamageCount are lists too but are not passed on.
class DRNewMaxSkillPPF final : public DataRow<DRNewMaxSkillPPF> {
public:
    static constexpr const char* TableName = "NewMaxSkillPPF";
    // Larger than in the other row types of this folder, so a copied row class needs its own value
    // and cannot take this one over.
    static constexpr int CommentCells = 4;
    // The entry name becomes the part after m_, as in m_BulletCount, so renaming BulletCount or
    // PenetrateCount in the list also requires a change in CheckValues.
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWMAXSKILLPPF_COLUMNS)

    void CheckValues() const { skillcounts::Check(m_BulletCount, m_PenetrateCount); }
};

} // namespace game
