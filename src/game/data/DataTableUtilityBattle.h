#pragma once
// Lookups over the battle tables: the stamina row, the battle bases of the six modes and their mode
// tables, the road of trial, stage difficulty, monsters and their skills, buffs, residues, battle items,
// air drops, drop libraries, random battle events, battle levels, battle chests and compose heroes.
#include <vector>

#include "game/data/DRBuff.h"
#include "game/data/DataTableUtility.h"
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
#include "game/data/battle/DRDropLib.h"
#include "game/data/battle/DRFightExp.h"
#include "game/data/battle/DRMiniGun.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/data/battle/DRResidue.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/battle/DRRoadOfTrialStrategy.h"
#include "game/data/battle/DRRoleComposeLevel.h"
#include "game/data/battle/DRRunawayPickItem.h"
#include "game/data/battle/DRStageDifficulty.h"

namespace game::DataTableUtility {

// The id of the one stamina row the game reads.
inline constexpr int BattleEnergyRowId = 1001;

// The row 1001; every other row of the table is ignored.
const DRBattleEnergy& GetDrBattleEnergy();

const DRBattleBase& GetDRBattleBase(int id);
const DRBattleBaseSpider& GetDRBattleBaseSpider(int id);
const DRBattleBaseStory& GetDRBattleBaseStory(int id);
// The story rows whose Id is in the list, in file order (not the list's order); an id given twice
// still yields its row once.
std::vector<const DRBattleBaseStory*> GetDRBattleBaseStoryList(const std::vector<int>& idList);
const DRBattleBaseMiniGun& GetDRBattleBaseMiniGun(int id);
const DRMiniGun& GetDRMiniGun(int id);
const DRBattleBaseRunaway& GetDRBattleBaseRunaway(int id);
const DRRunawayPickItem& GetDRRunawayPickItem(int id);

// The SceneConfigId of every road-of-trial layer of that difficulty, in file order; empty when the
// difficulty has no layer.
std::vector<int> GetRoadOfTrialStageConfigIds(int difficulty);
const DRRoadOfTrialStrategy& GetRoadOfTrialStrategy(int id);
const DRRoadOfTrialEnemyLib& GetRoadOfTrialEnemyLib(int id);

const DRStageDifficulty& GetDRStageDifficulty(int id);
const DRMonsterBase& GetDRMonsterBase(int id);
const DRMonsterSkill& GetDRMonsterSkill(int id);
const DRBuff& GetDRBuff(int id);
const DRResidue& GetDRResidue(int id);
const DRBattleItem& GetDRBattleItem(int id);
const DRAirDropBase& GetDRAirDropBase(int id);
const DRAirDropStrategy& GetDRAirDropStrategy(int id);
const DRDropLib& GetDRDropLib(int id);

// Every random battle event, in file order.
std::vector<const DRBattleRandEvcentLib*> GetAllRandEventData();
// The first event whose Id is the id, or null.
const DRBattleRandEvcentLib* GetRandEventByID(int id);
// Every battle level, in file order (the row's position is its level minus 1).
std::vector<const DRFightExp*> GetAllExpData();
// Every battle-chest rule, in file order.
std::vector<const DRBattleChest*> GetAllChestsData();
// The chest rule with that Id, or null.
const DRBattleChest* GetChestsById(int id);

const DRBattleRoleComposeStrategy& GetDRBattleRoleComposeStrategy(int id);
// The first row in file order with that RoleId and RankId.
const DRRoleComposeLevel& GetDRRoleComposeLevel(int roleId, int level);

} // namespace game::DataTableUtility
