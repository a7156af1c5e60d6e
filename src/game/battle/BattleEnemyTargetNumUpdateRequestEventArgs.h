#pragma once
// Changes the battle's number of enemies to defeat by `Delta`.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class BattleEnemyTargetNumUpdateRequestEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.BattleEnemyTargetNumUpdateRequestEventArgs";
    static int EventId() { return fw::EventIdOf<BattleEnemyTargetNumUpdateRequestEventArgs>(); }
    int Id() const override { return EventId(); }

    static BattleEnemyTargetNumUpdateRequestEventArgs* Create(int delta) {
        auto* e = fw::ReferencePool::Acquire<BattleEnemyTargetNumUpdateRequestEventArgs>();
        e->Delta = delta;
        return e;
    }
    void Clear() override { Delta = 0; }

    int Delta = 0;
};

} // namespace game
