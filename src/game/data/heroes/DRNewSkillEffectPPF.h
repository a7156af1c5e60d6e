/*
 * Lists effect parameters as a standalone row with no sign id, icon or level of its own. Its
 * columns carry the same names, in the same order, as the effect part of DRNewMaxSkillPPF, where
 * EffectCD is added. The two lists are written out separately, so an edit to one does not reach
 * the other.
 */
#pragma once
// A skill-effect parameter set. The game keeps it loadable but reads none of it.
#include <string>

#include "game/data/DataRow.h"

// Equal names do not mean equal types. EffectDamageCount is a float here but a ListInt in
// DRNewMaxSkillPPF, and EffectDamageAngle is a ListListFloat here but a float there, so a block
// copied between the two lists changes how those columns are held.
#define GAME_DRNEWSKILLEFFECTPPF_COLUMNS(X)                                                                  \
    X(int, EffectType)                                                                                       \
    X(int, BulletTowards)                                                                                    \
    X(std::string, EffectDesID)                                                                              \
    X(float, EffectDamageCoefficient)                                                                        \
    X(float, EffectDamageProbability)                                                                        \
    X(float, DamageCoefficientMaxLimit)                                                                      \
    X(float, EffectDamageCount)                                                                              \
    X(float, EffectCountLimit)                                                                               \
    X(ListListFloat, EffectDamageAngle)                                                                      \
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
    X(float, MonsterHpChangeCoefficient)

namespace game {

// Unlike DRNewMaxSkillPPF and DRNewSkillPPF, this class declares no CheckValues, although it has
// BulletCount and PenetrateCount lists as well.
class DRNewSkillEffectPPF final : public DataRow<DRNewSkillEffectPPF> {
public:
    static constexpr const char* TableName = "NewSkillEffectPPF";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWSKILLEFFECTPPF_COLUMNS)
};

} // namespace game
