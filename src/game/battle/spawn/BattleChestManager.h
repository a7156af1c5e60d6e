#pragma once
// The battle's chests. Each chest the battle form opens is a wheel of slots, a few of them the rewards
// the player wins and the rest shown only to be passed over. The manager builds one chest's slots from
// the stage's chest row: how many rewards (more after repeated defeats on the stage, with a cap on big
// chests per battle), what each reward is (a level of an owned skill, a battle pickup, or an item for
// the inventory), the filler slots, and their shuffled order. The battle manager makes one per battle;
// the chapter battle's phase starts it with the stage record.
//
// Its progress goes to the framework log at info level: the traces report ordinary progress.
#include <string>
#include <vector>

#include "game/campaign/VOStageInfo.h"
#include "game/data/DataColumnTraits.h"

namespace game {

class DRBattleChest;
class VOGlobalSkillInfo;

enum class ChestItemType : int {
    None = -1,
    Skill = 0,
    BattleDrop = 1,
    OtherItem = 2,
};

// One slot of a chest.
struct ChestItemInfo {
    // A slot the player wins; false for a filler.
    bool IsReward = false;
    ::game::ChestItemType ChestItemType = ::game::ChestItemType::None;
    // A skill row id (Skill), a battle pickup kind as DropItemTypeEnum numbers it (BattleDrop), or an
    // item id (OtherItem).
    int ChestItemId = 0;
    // The item count of an item reward; 1 on a filler pickup; 0 otherwise.
    int ChestItemNum = 0;
    // For skills: 0 a hero skill (a level row), 2 a buff skill (a buff row).
    int SkillType = 0;
    int SkillSignId = 0;
    // For skill rewards: the level of the offered row; 0 on fillers.
    int SkillLevel = 0;
};

class BattleChestManager {
public:
    // Slots of the chest the luck-chest wheel shows.
    static constexpr int WheelSlots = 16;

    virtual ~BattleChestManager() = default;

    // Both big-chest counters to 0, the stage kept, no chest yet, and the stage's chest row (none when
    // the stage names a chest the table lacks; a stage the table lacks throws its lookup error).
    void Init(const VOStageInfo& stageInfo);
    // No chest, no stage, no row. The chests built stay in the record of the battle.
    void Clear();

    // Builds one chest of totalNum slots: the reward count, the rewards, the fillers, the shuffle. The
    // new list is also kept as the chest being built; dropNum receives the reward count (a kind that
    // made no slot leaves the chest one reward short, and dropNum still counts it). Without a chest row
    // the chest is empty and dropNum 0.
    std::vector<ChestItemInfo> GetBattleChestRewards(int totalNum, int& dropNum);

    // ---- The steps of a chest ----
    // The stage's defeat count as the chest reads it: 0 on a daily-mission stage.
    int GetChestRewardByFailCount() const;
    // The reward count for the defeat count: the last LoseType row whose threshold is below it (row 0
    // when none is) weighs the BattleChestNum entries.
    int GetDropNum(int failCount);
    // The big-chest cap applied to one chest's count (and counted).
    int LimitDropNum(int dropNum);
    // Appends dropNum reward slots to the chest being built.
    void DealDropRewards(int dropNum);
    // Appends showNum filler slots: a third skills that can still grow (or fallback items), a third
    // battle pickups, the rest items of the item groups.
    void GetBattleChestShowItems(int showNum);
    // A position drawn by weight (r from 1 to the sum, both included), logged.
    int GetWeightIndex(const ListInt& weights);
    // The position the roll r picks, logged as GetWeightIndex logs it.
    static int GetWeightIndex(const ListInt& weights, int r);

    const std::vector<ChestItemInfo>& ChestItems() const { return m_ChestItems; }
    const DRBattleChest* ChestRow() const { return m_DrBattleChest; }
    int LimitDropNum3() const { return LimitDropNum_3; }
    int LimitDropNum5() const { return LimitDropNum_5; }

    // What each chest built in this battle gave: its reward count and its reward slots by kind.
    struct BuiltChest {
        int rewards = 0;
        int skill = 0;
        int pickup = 0;
        int item = 0;
    };
    const std::vector<BuiltChest>& BuiltChests() const { return m_Built; }

protected:
    // The squad's skills now, without compound skills (the battle manager's).
    virtual std::vector<VOGlobalSkillInfo> OwnedSkills() const;
    // The key of one slot in the shuffle, 0 to 99.
    virtual int DrawShuffleKey();

private:
    void GetOneDropItem(int kind);
    bool GetSkillItem();
    void GetBattleDropItem();
    void GetOtherItem();
    void AddDropItem(bool isReward, int num);
    bool HasSlotOfRow(int rowId) const;

    std::vector<ChestItemInfo> m_ChestItems;
    VOStageInfo m_StageInfo;
    const DRBattleChest* m_DrBattleChest = nullptr;
    int m_DropNum = 0;
    int LimitDropNum_3 = 0;
    int LimitDropNum_5 = 0;
    std::vector<BuiltChest> m_Built;
};

} // namespace game
