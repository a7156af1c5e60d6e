#pragma once
// Air drops of a battle: supply crates dropped by a strategy, and their props.
// Shell: records the requests; the drops and the props' effects come with the battle.
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/battle/AirDropItemTypeEnum.h"

namespace game {

class BattleAirDropManager : public SingletonBase<BattleAirDropManager> {
public:
    // Starts the air drop of the air-drop strategy row.
    void StartCreateAirDrop(int airDropStrategyId) { StartedStrategies.push_back(airDropStrategyId); }
    // Uses an air-drop prop at once.
    void TestAirDropItem(AirDropItemTypeEnum airDropItemType) { UsedItems.push_back(airDropItemType); }
    // Asks for a hero made from the main hero's role record at the main hero's position.
    void CreatMainTest() { ++MainCopyRequests; }

    void Clear() {
        StartedStrategies.clear();
        UsedItems.clear();
        MainCopyRequests = 0;
    }

    std::vector<int> StartedStrategies;
    std::vector<AirDropItemTypeEnum> UsedItems;
    int MainCopyRequests = 0;
};

} // namespace game
