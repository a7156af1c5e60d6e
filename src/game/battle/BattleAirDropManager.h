#pragma once
// Air drops of a battle: supply crates dropped by a strategy, and their props. The modes' InitManager
// and ClearManager start and end it.
// Shell: records the requests; the carriers, boxes, props and their effects come with the battle's drops,
// so no air drop is in the scene and the position lists are empty.
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "game/base/SingletonBase.h"
#include "game/battle/AirDropItemTypeEnum.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"

namespace game {

class BattleAirDropManager : public SingletonBase<BattleAirDropManager> {
public:
    void Init() { Clear(); }
    // Starts the air drop of the air-drop strategy row.
    void StartCreateAirDrop(int airDropStrategyId) { StartedStrategies.push_back(airDropStrategyId); }
    // Uses an air-drop prop at once.
    void TestAirDropItem(AirDropItemTypeEnum airDropItemType) { UsedItems.push_back(airDropItemType); }
    // Asks for a hero made from the main hero's role record at the main hero's position.
    void CreatMainTest() { ++MainCopyRequests; }

    // Entity id -> position of the air drops now in the scene.
    engine::OrderedMap<int, engine::Vector3> GetCurrentAirDropPositionDict() const { return {}; }
    // Entity id -> position and kind of the air-drop props now in the scene.
    engine::OrderedMap<int, AirDropTypeAndVector> GetCurrentAirDropPosAndTypeDic() const { return {}; }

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
