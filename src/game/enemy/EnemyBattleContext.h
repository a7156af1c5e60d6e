#pragma once
// The running battle as the enemies and the hit tests see it: the fighters' view of it, and the enemy
// manager of its mode. The battle manager is this context; before it exists, Current() answers as a
// fresh one does (no enemy manager).
#include "game/entity/BattleContext.h"

namespace game {

class IBattleEnemyManager;

class EnemyBattleContext : public BattleContext {
public:
    static EnemyBattleContext& Current() { return s_Current != nullptr ? *s_Current : Idle(); }

    // The mode's enemy manager, or null (no mode, or a mode without one).
    virtual IBattleEnemyManager* BattleEnemyManager() const { return nullptr; }

protected:
    EnemyBattleContext() { s_Current = this; }
    ~EnemyBattleContext() override {
        if (s_Current == this) s_Current = nullptr;
    }
    explicit EnemyBattleContext(IdleTag tag) : BattleContext(tag) {}

private:
    static EnemyBattleContext& Idle() {
        static EnemyBattleContext idle{IdleTag{}};
        return idle;
    }
    static inline EnemyBattleContext* s_Current = nullptr;
};

} // namespace game
