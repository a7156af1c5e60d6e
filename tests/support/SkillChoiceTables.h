#pragma once
// The shipped tables a level-up skill choice reads: items, hero skills, evolutions, buff skills, the
// chapter stages (the recommended badge) and the experience curve.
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
    f.LoadShippedTable<DRNewSkillPPF>("NewSkillPPF");
    f.LoadShippedTable<DRNewMaxSkillPPF>("NewMaxSkillPPF");
    f.LoadShippedTable<DRGlobalAttributeControlPPF>("GlobalAttributeControlPPF");
    f.LoadShippedTable<DRChapterStage>("ChapterStage");
    f.LoadShippedTable<DRFightExp>("FightExp");
}

} // namespace game::uitest
