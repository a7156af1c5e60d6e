#pragma once
// Asks the current enemy manager to create `Count` enemies from `Data`.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "game/battle/EnemyData.h"

namespace game {

class BattleEnemyCreateRequestEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.BattleEnemyCreateRequestEventArgs";
    static int EventId() { return fw::EventIdOf<BattleEnemyCreateRequestEventArgs>(); }
    int Id() const override { return EventId(); }

    static BattleEnemyCreateRequestEventArgs* Create(const EnemyData& enemyData, int count) {
        auto* e = fw::ReferencePool::Acquire<BattleEnemyCreateRequestEventArgs>();
        e->Data = enemyData;
        e->Count = count;
        return e;
    }
    void Clear() override {
        Data = EnemyData();
        Count = 0;
    }

    EnemyData Data;
    int Count = 0;
};

} // namespace game
