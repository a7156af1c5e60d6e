#pragma once
// The squad walked into a stack trigger: the enemy manager creates the trigger's stack (cluster)
// enemies in every entry of BornInfoList, each carrying the entry's cluster settings.
#include <string>
#include <vector>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"

namespace game {

class BattleEnemyTriggerStackCreateRequestEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.BattleEnemyTriggerStackCreateRequestEventArgs";
    static int EventId() { return fw::EventIdOf<BattleEnemyTriggerStackCreateRequestEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field.
    static BattleEnemyTriggerStackCreateRequestEventArgs*
    Create(const std::string& triggerPoint, std::vector<MonsterBornRelatedInfo> bornInfoList) {
        auto* e = fw::ReferencePool::Acquire<BattleEnemyTriggerStackCreateRequestEventArgs>();
        e->TriggerPoint = triggerPoint;
        e->BornInfoList = std::move(bornInfoList);
        return e;
    }
    // A pooled request does not keep the spawn entries of its last use.
    void Clear() override {
        TriggerPoint.clear();
        BornInfoList.clear();
    }

    // The trigger's object name.
    std::string TriggerPoint;
    std::vector<MonsterBornRelatedInfo> BornInfoList;
};

} // namespace game
