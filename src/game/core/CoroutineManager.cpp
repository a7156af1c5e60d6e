/*
 * Gives each group of battle routines its own CoroutineMono on the manager's object, so that
 * StopBattleCoroutines can end them through their hosts.
 */
#include "game/core/CoroutineManager.h"

#include "engine/GameObject.h"

namespace game {

void CoroutineManager::OnStart() {
    engine::GameObject& go = GetGameObject();
    // The hosts share one type and one object, so only these refs tell them apart.
    m_BattleFirstGroupCreateEnemyCoroutine = &go.AddComponent<CoroutineMono>();
    m_BattleAutoCreateEnemyCoroutine = &go.AddComponent<CoroutineMono>();
    m_BattleTriggerCreateEnemyCoroutine = &go.AddComponent<CoroutineMono>();
    m_BattleEnemyActivationCoroutineMgr = &go.AddComponent<CoroutineMono>();
    m_BattleAirCoroutineMgr = &go.AddComponent<CoroutineMono>();
    m_BattleUiCoroutineMgr = &go.AddComponent<CoroutineMono>();
}

void CoroutineManager::StopBattleCoroutines() {
    for (const engine::Ref<CoroutineMono>* host :
         {&m_BattleAirCoroutineMgr, &m_BattleEnemyActivationCoroutineMgr, &m_BattleAutoCreateEnemyCoroutine,
          &m_BattleFirstGroupCreateEnemyCoroutine, &m_BattleTriggerCreateEnemyCoroutine,
          &m_BattleRoleComposeMgr, &m_BattleUiCoroutineMgr}) {
        // The refs are kept, so the hosts remain reachable for later routines without another
        // OnStart.
        if (CoroutineMono* mono = host->Get()) mono->StopAllRoutines();
    }
}

} // namespace game
