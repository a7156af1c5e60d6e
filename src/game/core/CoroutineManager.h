#pragma once
// The scene singleton that hosts the battle's routines on separate hosts (enemy creation, enemy
// activation, air drops, the battle interface), so that a battle's routines can all be stopped when
// the battle ends without touching other routines.
#include "engine/core/Ref.h"
#include "game/core/CoroutineMono.h"
#include "game/core/Singleton.h"

namespace game {

class CoroutineManager : public Singleton<CoroutineManager> {
public:
    CoroutineManager() = default;
    CoroutineManager(const CoroutineManager& other) : Singleton<CoroutineManager>(other) {}

    // Each host, or null before the manager has started (the role-compose host is never made).
    CoroutineMono* BattleFirstGroupCreateEnemyCoroutine() const {
        return m_BattleFirstGroupCreateEnemyCoroutine.Get();
    }
    CoroutineMono* BattleAutoCreateEnemyCoroutine() const { return m_BattleAutoCreateEnemyCoroutine.Get(); }
    CoroutineMono* BattleTriggerCreateEnemyCoroutine() const {
        return m_BattleTriggerCreateEnemyCoroutine.Get();
    }
    CoroutineMono* BattleEnemyActivationCoroutineMgr() const {
        return m_BattleEnemyActivationCoroutineMgr.Get();
    }
    CoroutineMono* BattleAirCoroutineMgr() const { return m_BattleAirCoroutineMgr.Get(); }
    CoroutineMono* BattleRoleComposeMgr() const { return m_BattleRoleComposeMgr.Get(); }
    CoroutineMono* BattleUiCoroutineMgr() const { return m_BattleUiCoroutineMgr.Get(); }

    // Stops every routine on each host that exists: air drop, enemy activation, automatic creation,
    // first-group creation, trigger creation, role compose, battle interface. Before the manager has
    // started there is no host and nothing happens.
    void StopBattleCoroutines();

protected:
    // Adds the six hosts to the manager's own object.
    void OnStart() override;

private:
    engine::Ref<CoroutineMono> m_BattleFirstGroupCreateEnemyCoroutine;
    engine::Ref<CoroutineMono> m_BattleAutoCreateEnemyCoroutine;
    engine::Ref<CoroutineMono> m_BattleTriggerCreateEnemyCoroutine;
    engine::Ref<CoroutineMono> m_BattleEnemyActivationCoroutineMgr;
    engine::Ref<CoroutineMono> m_BattleAirCoroutineMgr;
    engine::Ref<CoroutineMono> m_BattleRoleComposeMgr;
    engine::Ref<CoroutineMono> m_BattleUiCoroutineMgr;
};

} // namespace game
