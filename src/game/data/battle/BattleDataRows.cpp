/*
 * Checks the enemy counts of battle base rows and registers the row classes of the battle tables.
 * The check holds each count it reads to the range 0 to MaxBattleEnemies and names the column in
 * its message. The registration is what lets a lookup by table name, such as the table compiler's,
 * find these classes.
 */
#include "game/data/battle/BattleDataRows.h"

#include <string>
#include <vector>

#include "engine/core/JsonText.h"
#include "framework/text/Text.h"

#include "game/data/battle/BattleEnemyLimits.h"
#include "game/data/battle/DRAirDropBase.h"
#include "game/data/battle/DRAirDropStrategy.h"
#include "game/data/battle/DRBattleBase.h"
#include "game/data/battle/DRBattleBaseMiniGun.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/data/battle/DRBattleChest.h"
#include "game/data/battle/DRBattleEnergy.h"
#include "game/data/battle/DRBattleItem.h"
#include "game/data/battle/DRBattleRandEvcentLib.h"
#include "game/data/battle/DRBattleRoleComposeStrategy.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/battle/DRDropLib.h"
#include "game/data/battle/DREquipBase.h"
#include "game/data/battle/DREquipLevel.h"
#include "game/data/battle/DREquipStar.h"
#include "game/data/battle/DRFightExp.h"
#include "game/data/battle/DRMiniGun.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterManual.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/data/battle/DRResidue.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/battle/DRRoadOfTrialStrategy.h"
#include "game/data/battle/DRRoadOfTrialTalentLib.h"
#include "game/data/battle/DRRoadOfTrialTalentStrategy.h"
#include "game/data/battle/DRRoleComposeLevel.h"
#include "game/data/battle/DRRunawayPickItem.h"
#include "game/data/battle/DRStageDifficulty.h"
#include "game/data/battle/DRTrialLandRewardLib.h"

namespace game {

// Changes nothing in the row; it reads the three refresh columns and rejects a count that is out
// of range. The first two hold numbers, while TriggerRefresh holds text that must be parsed first.
void DRBattleBase::CheckValues() const {
    // A step may be shorter than the position asked for. The missing entry then counts as 0, which
    // lies in the range, so short steps pass instead of being read past their end.
    const auto entry = [](const std::vector<int>& step, size_t index) {
        return index < step.size() ? step[index] : 0;
    };
    for (const std::vector<int>& step : m_NaturalRefresh) {
        // Entry 0 is the normal count and entry 1 the elite count. Each is held to the limit on
        // its own; their sum is not tested here.
        datarow::CheckCount("NaturalRefresh", entry(step, 0), 0, MaxBattleEnemies,
                            "the normal enemies of a wave");
        datarow::CheckCount("NaturalRefresh", entry(step, 1), 0, MaxBattleEnemies,
                            "the elite enemies of a wave");
    }
    // The count is the fourth entry, so a step with three entries or fewer is taken as 0.
    for (const std::vector<int>& step : m_RefreshTimeNode)
        datarow::CheckCount("RefreshTimeNode", entry(step, 3), 0, MaxBattleEnemies,
                            "the enemies a wave is made up to");
    for (const std::vector<std::string>& step : m_TriggerRefresh) {
        // The count is the second entry; a step without one has nothing to check and is passed
        // over.
        if (step.size() < 2) continue;
        int count = 0;
        // Parsing comes before the range check, which needs a number. Text such as "abc" is
        // refused here with the cell quoted, while "10001" parses and is left to the range check
        // below.
        if (!fw::Text::TryParseInt(step[1], count))
            throw DataTableException("column 'TriggerRefresh': the enemy count " +
                                     engine::JsonText::Quoted(step[1]) + " is not a whole number");
        datarow::CheckCount("TriggerRefresh", count, 0, MaxBattleEnemies, "the enemies of a trigger wave");
    }
}

// A table name is resolved to its class through the registry, so a new battle table needs both its
// include above and a line here; without the line, TableCompiler::RowClassOf throws for that name.
// One registration also covers the variants with a suffix: DRAirDropBase serves "AirDropBase" as
// well as a name like "AirDropBase_Extra".
void RegisterBattleDataRows(DataRowRegistry& registry) {
    registry.Register<DRBattleBase>();
    registry.Register<DRBattleBaseMiniGun>();
    registry.Register<DRBattleBaseRoadOfTrial>();
    registry.Register<DRBattleBaseRunaway>();
    registry.Register<DRBattleBaseSpider>();
    registry.Register<DRBattleBaseStory>();
    registry.Register<DRChapterBase>();
    registry.Register<DRChapterStage>();
    registry.Register<DRStageDifficulty>();
    registry.Register<DRMonsterBase>();
    registry.Register<DRMonsterSkill>();
    registry.Register<DRMonsterManual>();
    registry.Register<DRRoadOfTrialEnemyLib>();
    registry.Register<DRAirDropBase>();
    registry.Register<DRAirDropStrategy>();
    registry.Register<DRBattleChest>();
    registry.Register<DRBattleItem>();
    registry.Register<DRBattleRandEvcentLib>();
    registry.Register<DRDropLib>();
    registry.Register<DRFightExp>();
    registry.Register<DRRunawayPickItem>();
    registry.Register<DRMiniGun>();
    registry.Register<DRBattleEnergy>();
    registry.Register<DRResidue>();
    registry.Register<DRRoadOfTrialStrategy>();
    registry.Register<DRRoadOfTrialTalentLib>();
    registry.Register<DRRoadOfTrialTalentStrategy>();
    registry.Register<DRTrialLandRewardLib>();
    registry.Register<DRDailyMissionBase>();
    registry.Register<DRDailyMissionStage>();
    registry.Register<DREquipBase>();
    registry.Register<DREquipLevel>();
    registry.Register<DREquipStar>();
    registry.Register<DRRoleComposeLevel>();
    registry.Register<DRBattleRoleComposeStrategy>();
}

} // namespace game
