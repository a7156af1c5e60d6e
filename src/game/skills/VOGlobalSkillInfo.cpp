/*
 * Turns a skill id, or a sign and level, into the skill's compound list by looking up its table
 * row, with the kind choosing the table. A kind other than 0 or 2 looks nothing up and keeps an
 * empty list.
 */
#include "game/skills/VOGlobalSkillInfo.h"

#include "game/data/heroes/DataTableUtilityHeroes.h"

namespace game {

VOGlobalSkillInfo::VOGlobalSkillInfo(int skillId, int signSkillId, int skillLevel, int skillType,
                                     int bestValue)
    : SkillId(skillId), SignSkillId(signSkillId), SkillLevel(skillLevel), SkillType(skillType),
      BestValue(bestValue) {
    if (skillType == 0) {
        if (const DRNewSkillPPF* row =
                DataTableUtility::GetNewSkillBySignIDAndSkillLevel(signSkillId, skillLevel))
            TakeCompound(row->CompoundID());
    } else if (skillType == 2) {
        if (const DRGlobalAttributeControlPPF* row =
                DataTableUtility::GetGlobalAttributeControlySignIdAndLevel(signSkillId, skillLevel))
            TakeCompound(row->CompoundID());
    }
}

// SkillLevel stays 0 here even when a row is found. With no row, SignSkillId is also 0 and the
// list empty.
VOGlobalSkillInfo::VOGlobalSkillInfo(int skillId, int skillType) : SkillId(skillId), SkillType(skillType) {
    if (skillType == 0) {
        if (const DRNewSkillPPF* row = DataTableUtility::GetNewSkillByID(skillId)) {
            SignSkillId = row->SkillSignID();
            TakeCompound(row->CompoundID());
        }
    } else if (skillType == 2) {
        if (const DRGlobalAttributeControlPPF* row =
                DataTableUtility::GetGlobalAttributeControlByID(skillId)) {
            SignSkillId = row->SkillSignID();
            TakeCompound(row->CompoundID());
        }
    }
}

void VOGlobalSkillInfo::TakeCompound(std::vector<int> ids) {
    compoundIDs = std::move(ids);
    // One id alone is no compound: a list of 1 gives false, a list of 2 gives true.
    IsCompoundSkill = compoundIDs.size() > 1;
}

} // namespace game
