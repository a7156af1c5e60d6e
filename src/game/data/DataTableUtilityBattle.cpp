/*
 * Answers battle-table lookups by passing an id or a predicate to the shared templates of
 * DataTableUtility.h, which ask the current component for the table on each call. Lookups built on
 * StrictRow or Found throw on a miss, while the random-event and chest lookups by id return null.
 * List lookups return a new container, which is also empty when the table is not loaded. No state
 * is kept here, and returned rows still belong to their tables.
 */
#include "game/data/DataTableUtilityBattle.h"

#include <algorithm>

namespace game::DataTableUtility {

const DRBattleEnergy& GetDrBattleEnergy() {
    // The constant is both the key and the {0} of the message, so a miss names id=1001.
    return StrictRow<DRBattleEnergy>(BattleEnergyRowId, "体力表.xlsx中找不到id={0}的数据！");
}

const DRBattleBase& GetDRBattleBase(int id) {
    return StrictRow<DRBattleBase>(id, "战斗配置表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRBattleBaseSpider& GetDRBattleBaseSpider(int id) {
    return StrictRow<DRBattleBaseSpider>(id, "战斗配置表-蜘蛛领地.xlsx 中没找到id={0}的数据！请检查！");
}

const DRBattleBaseStory& GetDRBattleBaseStory(int id) {
    return StrictRow<DRBattleBaseStory>(id, "战斗配置表-剧情副本.xlsx 中没找到id={0}的数据！请检查！");
}

std::vector<const DRBattleBaseStory*> GetDRBattleBaseStoryList(const std::vector<int>& idList) {
    // An id without a row is skipped silently, and an empty list selects nothing. Capturing idList
    // by reference is enough because the filter has finished by the time the vector is returned.
    return Rows<DRBattleBaseStory>([&idList](const DRBattleBaseStory& row) {
        return std::find(idList.begin(), idList.end(), row.Id()) != idList.end();
    });
}

const DRBattleBaseMiniGun& GetDRBattleBaseMiniGun(int id) {
    return StrictRow<DRBattleBaseMiniGun>(id, "战斗配置表-机枪守卫.xlsx 中没找到id={0}的数据！请检查！");
}

const DRMiniGun& GetDRMiniGun(int id) {
    return StrictRow<DRMiniGun>(id, "机枪守卫模式-机枪表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRBattleBaseRunaway& GetDRBattleBaseRunaway(int id) {
    return StrictRow<DRBattleBaseRunaway>(id, "战斗配置表-逃出生天.xlsx 中没找到id={0}的数据！请检查！");
}

const DRRunawayPickItem& GetDRRunawayPickItem(int id) {
    return StrictRow<DRRunawayPickItem>(id, "逃出生天模式-拾取表.xlsx 中没找到id={0}的数据！请检查！");
}

std::vector<int> GetRoadOfTrialStageConfigIds(int difficulty) {
    std::vector<int> ids;
    // The temporary vector lives until the loop ends.
    for (const DRBattleBaseRoadOfTrial* row :
         Rows<DRBattleBaseRoadOfTrial>([difficulty](const DRBattleBaseRoadOfTrial& r) {
             return r.PushTowerdifficulty() == difficulty;
         })) {
        // Scene ids are not deduplicated: rows of difficulty 1, 2, 1 with scene ids 10, 20, 10
        // give {10, 10} for difficulty 1.
        ids.push_back(row->SceneConfigId());
    }
    return ids;
}

const DRRoadOfTrialStrategy& GetRoadOfTrialStrategy(int id) {
    return StrictRow<DRRoadOfTrialStrategy>(id, "试炼之路怪物策略表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRRoadOfTrialEnemyLib& GetRoadOfTrialEnemyLib(int id) {
    return StrictRow<DRRoadOfTrialEnemyLib>(id, "试炼之路怪物配置表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRStageDifficulty& GetDRStageDifficulty(int id) {
    return StrictRow<DRStageDifficulty>(id, "关卡难度表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRMonsterBase& GetDRMonsterBase(int id) {
    return StrictRow<DRMonsterBase>(id, "怪物基础表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRMonsterSkill& GetDRMonsterSkill(int id) {
    return StrictRow<DRMonsterSkill>(id, "怪物技能表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRBuff& GetDRBuff(int id) {
    return StrictRow<DRBuff>(id, "Buff表.xlsx中找不到id={0}的数据！");
}

const DRResidue& GetDRResidue(int id) {
    return StrictRow<DRResidue>(id, "残留物表.xlsx中找不到id={0}的数据！");
}

const DRBattleItem& GetDRBattleItem(int id) {
    return StrictRow<DRBattleItem>(id, "战斗道具表.xlsx中找不到id={0}的数据！");
}

const DRAirDropBase& GetDRAirDropBase(int id) {
    return StrictRow<DRAirDropBase>(id, "空投基础表.xlsx中找不到id={0}的数据！");
}

const DRAirDropStrategy& GetDRAirDropStrategy(int id) {
    return StrictRow<DRAirDropStrategy>(id, "空投策略表.xlsx中找不到id={0}的数据！");
}

const DRDropLib& GetDRDropLib(int id) {
    return StrictRow<DRDropLib>(id, "掉落库表.xlsx找不到对应id={0}的数据！");
}

std::vector<const DRBattleRandEvcentLib*> GetAllRandEventData() {
    // Without a predicate, Rows returns the whole table.
    return Rows<DRBattleRandEvcentLib>();
}

const DRBattleRandEvcentLib* GetRandEventByID(int id) {
    return FirstRow<DRBattleRandEvcentLib>([id](const DRBattleRandEvcentLib& row) { return row.Id() == id; });
}

std::vector<const DRFightExp*> GetAllExpData() {
    return Rows<DRFightExp>();
}

std::vector<const DRBattleChest*> GetAllChestsData() {
    return Rows<DRBattleChest>();
}

const DRBattleChest* GetChestsById(int id) {
    // Null can mean an unknown id or a table that is not loaded; the caller cannot tell which.
    return LenientRow<DRBattleChest>(id);
}

const DRBattleRoleComposeStrategy& GetDRBattleRoleComposeStrategy(int id) {
    return StrictRow<DRBattleRoleComposeStrategy>(id, "战斗角色合成策略表.xlsx中找不到id={0}的数据！");
}

// The level is matched against RankId, so (3, 2) needs RoleId 3 and RankId 2 in the same row. The
// message is an argument of Found, so it is formatted on every call, even when the row exists.
const DRRoleComposeLevel& GetDRRoleComposeLevel(int roleId, int level) {
    return Found(FirstRow<DRRoleComposeLevel>([roleId, level](const DRRoleComposeLevel& r) {
                     return r.RoleId() == roleId && r.RankId() == level;
                 }),
                 fw::Text::Format("角色合成升级表.xlsx中找不到roleId={0},rankId={1}的数据！", roleId, level));
}

} // namespace game::DataTableUtility
