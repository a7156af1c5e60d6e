#pragma once
// The shipped tables a level-up skill choice reads: items, hero skills and evolutions (with the rows of
// the stand-in skills the shipped content leaves out), buff skills, the chapter stages (the recommended
// badge) and the experience curve.
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRFightExp.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "support/FormsHarness.h"

namespace game::uitest {

inline void LoadSkillChoiceTables(FormsHarness& f) {
    f.LoadShippedTable<DRItem>("Item");
    f.LoadShippedTableWithStandInSkills<DRNewSkillPPF>("NewSkillPPF");
    f.LoadShippedTableWithStandInSkills<DRNewMaxSkillPPF>("NewMaxSkillPPF");
    f.LoadShippedTable<DRGlobalAttributeControlPPF>("GlobalAttributeControlPPF");
    f.LoadShippedTable<DRChapterStage>("ChapterStage");
    f.LoadShippedTable<DRFightExp>("FightExp");
}

} // namespace game::uitest
