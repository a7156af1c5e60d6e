#pragma once
// The squad walked into a scene trigger: the enemy manager starts a trigger wave for it, each enemy
// of the wave taking one entry of BornInfoList chosen at random.
#include <string>
#include <vector>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"

namespace game {

class BattleEnemyTriggerCreateRequestEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.BattleEnemyTriggerCreateRequestEventArgs";
    static int EventId() { return fw::EventIdOf<BattleEnemyTriggerCreateRequestEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field.
    static BattleEnemyTriggerCreateRequestEventArgs*
    Create(const std::string& triggerPoint, std::vector<MonsterBornRelatedInfo> bornInfoList) {
        auto* e = fw::ReferencePool::Acquire<BattleEnemyTriggerCreateRequestEventArgs>();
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
