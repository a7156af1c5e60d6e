#pragma once
// Asks the current enemy manager to create `Count` enemies from `Data`.
#include <memory>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "game/enemy/EnemyData.h"

namespace game {

class BattleEnemyCreateRequestEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.BattleEnemyCreateRequestEventArgs";
    static int EventId() { return fw::EventIdOf<BattleEnemyCreateRequestEventArgs>(); }
    int Id() const override { return EventId(); }

    static BattleEnemyCreateRequestEventArgs* Create(std::shared_ptr<EnemyData> enemyData, int count) {
        auto* e = fw::ReferencePool::Acquire<BattleEnemyCreateRequestEventArgs>();
        e->Data = std::move(enemyData);
        e->Count = count;
        return e;
    }
    void Clear() override {
        Data = nullptr;
        Count = 0;
    }

    std::shared_ptr<EnemyData> Data;
    int Count = 0;
};

} // namespace game
