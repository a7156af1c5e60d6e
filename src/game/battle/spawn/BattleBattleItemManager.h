#pragma once
// The battle items of a mode that has them: one-shot power-ups lying on the field that the squad uses
// by walking into them. The manager decides which dead enemy drops which item (the mode's library of
// [item, cap] rows and the monsters each item's row names with a weight), caps how many of each item
// enemies drop in the battle, shows the items, places the fixed items of a scene node, and applies an
// item's effect when the squad takes it. The mode that has battle items makes one per battle (or per
// guard phase) and clears it at the end; while one exists it is Current().
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/GameEventArgs.h"
#include "game/base/SingleImplementation.h"
#include "game/data/DataColumnTraits.h"

namespace engine {
class Transform;
}

namespace game {

struct BattleItemInfo {
    int BattleItemId = 0;
    int DropWeight = 0;
    int MaxNum = 0;

    // "BattleItemId:{0} - DropWeight:{1} - MaxNum:{2}".
    std::string ToString() const;
};

class BattleBattleItemManager : public SingleImplementation<BattleBattleItemManager> {
public:
    // The effects an item's taking shows on the squad, with their seconds.
    static constexpr int HealEffectId = 10201;
    static constexpr int ReduceCDEffectId = 100607;
    static constexpr float ItemEffectSeconds = 3.f;

    // Keeps the library ([item id, cap] rows) and the percent chance that a dead enemy drops an item,
    // builds the drop tables and listens to both requests. A library row under two values or a
    // DropMonster entry under two values throws, naming the row.
    BattleBattleItemManager(ListListInt dropBattleItemLib, int dropBattleItemRate);
    ~BattleBattleItemManager();
    BattleBattleItemManager(const BattleBattleItemManager&) = delete;
    BattleBattleItemManager& operator=(const BattleBattleItemManager&) = delete;

    // Stops listening and forgets both tables.
    void Clear();

    // Shows library row i's item at child i of the node, for as many rows as the node has children;
    // these do not count against the caps.
    void CreateFixedPointDrop(const engine::Transform& node);
    // A dead enemy: the rate's roll, then its drop.
    void OnDropBattleItemRequest(void* sender, const fw::GameEventArgs& e);
    // One weighted item of the monster's list, shown unless its cap is reached ("道具={0}数量达到上限！").
    void CreateMonsterDrop(int monsterId, const engine::Vector3& position);
    // The squad took an item: the effect its row's EntityLogic names.
    void OnBattleItemValidRequest(void* sender, const fw::GameEventArgs& e);
    // Shows the item of the id at the position.
    static void CreateItemEntity(int id, const engine::Vector3& position);

    const std::vector<BattleItemInfo>* GetDropBattleItemInfo(int monsterId) const;
    const std::map<int, std::vector<BattleItemInfo>>& DropTables() const {
        return m_EnemyIdToDropBattleItemInfoDict;
    }
    // Items enemies dropped, by item id.
    const std::map<int, int>& DroppedCounts() const { return m_BattleItemIdToNumDict; }
    // Items the squad took, by item id.
    const std::map<int, int>& TakenCounts() const { return m_Taken; }

private:
    void Subscribe(bool on);

    ListListInt m_DropBattleItemLib;
    int m_DropBattleItemRate = 0;
    std::map<int, std::vector<BattleItemInfo>> m_EnemyIdToDropBattleItemInfoDict;
    std::map<int, int> m_BattleItemIdToNumDict;
    std::map<int, int> m_Taken;
};

} // namespace game
